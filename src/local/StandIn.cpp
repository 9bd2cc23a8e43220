#include "local/StandIn.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/outside/OutsideServices.hpp"

namespace glisk {

void Conducts::set(const std::string& service, const std::string& call, Conduct conduct)
{
    m_conducts[{service, call}] = conduct;
}

Conduct Conducts::of(const std::string& service, const std::string& call) const
{
    auto found = m_conducts.find({service, call});
    // A conduct set for the call itself wins over the service's own; with neither, the call is
    // answered.
    if (found == m_conducts.end())
        found = m_conducts.find({service, ""});
    return found == m_conducts.end() ? Conduct::Answer : found->second;
}

Conduct StandIn::receive(const std::string& call, Value args) const
{
    runtime().outside().record(m_service, call, std::move(args));
    return runtime().state<Conducts>().of(m_service, call);
}

void StandIn::answerLater(const std::string& call, Value args, std::function<void(Conduct)> answer)
{
    // Read now, so a conduct changed before the answer runs does not alter it.
    const Conduct conduct = receive(call, std::move(args));
    if (conduct != Conduct::Silent)
        runtime().post(guarded(this, [answer = std::move(answer), conduct] { answer(conduct); }));
}

} // namespace glisk
