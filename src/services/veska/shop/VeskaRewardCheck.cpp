#include "services/veska/shop/VeskaRewardCheck.hpp"

#include "runtime/Runtime.hpp"
#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/VeskaGameRemotingMgrMethods.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"
#include "services/veska/shop/VeskaShopModuleValidBuy.hpp"

#include <algorithm>

namespace glisk {

namespace {

constexpr const char* VIDEO_REWARD = "energy_medium";

struct Credits : Object
{
    int count = 0;
};

int& creditsSoFar()
{
    return runtime().state<Credits>().count;
}

} // namespace

Ref<VeskaRewardCheck> VeskaRewardCheck::ofCash(std::string page)
{
    const int before = VeskaLoader::getInstance().profile->cash();
    const auto credit = [before, page = std::move(page)](const Value& answer) {
        VeskaLoader& loader = VeskaLoader::getInstance();
        // The late answer to an earlier check may have credited some of it meanwhile.
        const int known = std::max(before, loader.profile->cash());
        if (answer.toInt() <= known)
            return false;
        loader.trackPage(page);
        loader.cashOperation(toInt(double(answer.toInt()) - known));
        return true;
    };
    return make<VeskaRewardCheck>(VeskaGameRemotingMgrMethods::GET_NB_CASH, Value::Kind::Number, credit);
}

Ref<VeskaRewardCheck> VeskaRewardCheck::ofVideo()
{
    const int before = VeskaLoader::getInstance().profile->getStockItem(VIDEO_REWARD).nb;
    const auto credit = [before](const Value& answer) {
        VeskaLoader& loader = VeskaLoader::getInstance();
        loader.profile->updateStock(answer);
        if (loader.profile->getStockItem(VIDEO_REWARD).nb <= before)
            return false;
        loader.useItemEnergyFromVideo(VIDEO_REWARD);
        loader.trackPage("/offers_video_validated");
        return true;
    };
    return make<VeskaRewardCheck>(VeskaGameRemotingMgrMethods::GET_STOCK, Value::Kind::Map, credit);
}

VeskaRewardCheck::VeskaRewardCheck(std::string_view method, Value::Kind answerKind, Credit credit)
    : m_method(method), m_answerKind(answerKind), m_credit(std::move(credit))
{}

void VeskaRewardCheck::send()
{
    if (m_state != State::Unknown)
        return;
    m_state = State::Asking;
    m_creditsWhenSent = creditsSoFar();
    // The call holds the check, which has to outlive its section.
    VeskaLoader::getInstance().getRemotingGameMgr().call(
        m_method, {}, [self = ref(this)](const Value& answer) { self->onAnswer(answer); },
        [self = ref(this)](const Value&) { self->onFailure(); });
}

void VeskaRewardCheck::onAnswer(const Value& answer)
{
    // Some servers write an empty record as an empty list.
    const bool isEmptyRecord = m_answerKind == Value::Kind::Map && answer == Value::list();
    if (answer.kind() != m_answerKind && !isEmptyRecord)
        return onFailure();

    // The answer still counts an item that an earlier check has used since.
    if (m_creditsWhenSent != creditsSoFar()) {
        m_state = State::Unknown;
        return send();
    }
    m_state = State::Settled;
    const bool rewarded = m_credit(answer);
    if (rewarded)
        ++creditsSoFar();
    if (const auto popUp = m_popUp.lock(); popUp && rewarded)
        popUp->valid();
    else if (popUp && !popUp->isClosing())
        popUp->close();
}

void VeskaRewardCheck::onFailure()
{
    m_state = State::Unknown;
    if (const auto popUp = m_popUp.lock())
        popUp->error();
}

} // namespace glisk
