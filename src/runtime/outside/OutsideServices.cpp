/*
 * Traces each recorded call while tracing is on, and keeps the latest ones until takeCalls()
 * empties the list or stopKeepingCalls() ends the keeping.
 */
#include "runtime/outside/OutsideServices.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/io/Json.hpp"

namespace glisk {

void OutsideServices::record(std::string service, std::string call, Value args)
{
    constexpr std::size_t MOST_KEPT = 1000;
    if (Log::isTracing())
        Log::trace("{}.{} {}", service, call, json::encode(args));
    if (!m_keepsCalls)
        return;
    // Drops the oldest at the limit: call 1001 pushes out call 1.
    if (m_calls.size() == MOST_KEPT)
        m_calls.erase(m_calls.begin());
    m_calls.push_back({std::move(service), std::move(call), std::move(args)});
}

std::vector<OutsideCall> OutsideServices::takeCalls()
{
    return std::exchange(m_calls, {});
}

void OutsideServices::stopKeepingCalls()
{
    m_keepsCalls = false;
    m_calls = {};
}

} // namespace glisk
