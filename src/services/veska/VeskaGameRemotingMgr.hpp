#pragma once

#include "runtime/core/Value.hpp"
#include "runtime/events/EventDispatcher.hpp"

#include <deque>
#include <optional>

namespace glisk {

class RemotingConnection;

/// The client of the game server. Calls leave one at a time, in the order they were made, and each ends
/// exactly once, on a later frame, unless it is cancelled. Nothing is retried.
///
///     remoting.call(VeskaGameRemotingMgrMethods::GET_SCORES, args, guarded(this, &Board::onScores),
///                   guarded(this, &Board::onFailure));
class VeskaGameRemotingMgr : public EventDispatcher
{
public:
    using Callback = std::function<void(const Value&)>;

    /// A longer queue is announced by RemoteClientEvent::FULL_STACK; no call is ever refused.
    static constexpr std::size_t MAX_CALL_STACK_LENGTH = 5;

    /// Queues a call for the account that is connected now (the setting "FBAccessToken"), and answers its
    /// request id. `success` gets the method's result, whose shape it must not take on trust. `failed` gets
    /// the answer record after a refused check value, the fault record after a fault, and a map of `level`,
    /// `code` and `description` when no usable answer came in time.
    int call(std::string_view method, Value args = {}, Callback success = nullptr, Callback failed = nullptr);

    /// Forgets a call: neither of its callbacks runs. One that has already ended is ignored.
    void cancelCall(int id);

private:
    struct Call
    {
        int id;
        std::string address;
        Value envelope;
        Callback success;
        Callback failed;
        /// Set once it is sent.
        Ref<RemotingConnection> connection = nullptr;
    };

    void sendNext();
    void onAnswer(int id, const Value& answer);
    void onFault(int id, const Value& fault);
    void onConnectionError(int id, const Value& information);
    std::optional<Call> finish(int id);

    std::deque<Call> m_queue;
    int m_nextId = 0;
};

} // namespace glisk
