/*
 * Forwards what the medal code asks for to the VeskaLoader singleton. The host keeps no state of
 * its own and looks the singleton up again on each call, so the objects that ofFacade makes are
 * interchangeable. load and save work on the same saved record.
 */
#include "services/veska/achievements/MetasHost.hpp"

#include "services/veska/VeskaGameRemotingMgr.hpp"
#include "services/veska/VeskaGameRemotingMgrMethods.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaMobileSavedDatas.hpp"
#include "services/veska/VeskaProfile.hpp"

namespace glisk {
namespace {

VeskaLoader& veska()
{
    return VeskaLoader::getInstance();
}

class FacadeHost final : public MetasHost
{
public:
    SavedMetas load() override
    {
        const auto record = veska().getSavedDatas();
        return {record->metas, record->secure};
    }

    void save(const SavedMetas& saved) override
    {
        const auto record = veska().getSavedDatas();
        // The check value belongs to this very document, so both fields change before the record
        // is saved; verifiedValues would answer a mismatched pair with an empty map.
        record->metas = saved.metas;
        record->secure = saved.secure;
        record->save();
    }

    void trackEvent(const std::string& action, const std::string& label, int value) override
    {
        veska().trackEvent("veska", action, label, value);
    }

    void creditReward(int zots) override { veska().zotsOperation(zots); }

    void showToast(const Ref<VeskaAchievement>& achievement) override
    {
        veska().addPopUpAchievement(achievement);
    }

    void updateProfile(const std::string& statId, const Value& value) override
    {
        // Needs the FB application as well as a profile, whereas automaticUse needs the profile
        // alone.
        if (veska().isFBApp() && veska().profile)
            veska().profile->update(VeskaProfile::WIN_AND_USE_EVENT_TYPE_STAT, statId, value);
    }

    void automaticUse(const std::string& statId) override
    {
        if (veska().profile)
            veska().profile->automaticUse(statId);
    }

    void updateRecords(Value records, std::function<void()> done) override
    {
        // One handler serves success and failure, because MetasMgr holds back its next update
        // until done is called.
        const auto onAnswer = [done = std::move(done)](const Value&) { done(); };
        veska().getRemotingGameMgr().call(VeskaGameRemotingMgrMethods::UPDATE_RECORDS, std::move(records),
                                          onAnswer, onAnswer);
    }
};

} // namespace

std::shared_ptr<MetasHost> MetasHost::ofFacade()
{
    return std::make_shared<FacadeHost>();
}

} // namespace glisk
