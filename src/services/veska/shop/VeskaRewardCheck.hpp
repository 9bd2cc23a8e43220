#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

class VeskaShopModuleValidBuy;

/// Finds out whether something that happened on the host page (a payment, an offer, a video) has paid, by
/// asking the server what the player owns now. A reward is credited once however often it is checked, and
/// also when the pop-up that waited for it has closed.
class VeskaRewardCheck : public Object
{
public:
    /// Both remember what the player owns now. `page` is tracked when the cash has grown.
    static Ref<VeskaRewardCheck> ofCash(std::string page);
    static Ref<VeskaRewardCheck> ofVideo();

    /// Credits what the server's answer shows beyond the remembered amount; false when that is nothing.
    using Credit = std::function<bool(const Value& answer)>;

    VeskaRewardCheck(std::string_view method, Value::Kind answerKind, Credit credit);

    /// The pop-up shows a reward or a failure, and closes when there is no reward.
    void reportTo(const Ref<VeskaShopModuleValidBuy>& popUp) { m_popUp = popUp; }
    /// Does nothing while a request is under way, or once one has been answered.
    void send();

private:
    enum class State
    {
        Unknown,
        Asking,
        Settled
    };

    void onAnswer(const Value& answer);
    void onFailure();

    std::string_view m_method;
    Value::Kind m_answerKind;
    Credit m_credit;
    Weak<VeskaShopModuleValidBuy> m_popUp;
    State m_state = State::Unknown;
    int m_creditsWhenSent = 0;
};

} // namespace glisk
