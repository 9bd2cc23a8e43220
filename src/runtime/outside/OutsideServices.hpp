#pragma once

#include "runtime/core/Value.hpp"

#include <map>
#include <typeindex>

namespace glisk {

/// One call made to an outside service.
struct OutsideCall
{
    std::string service;
    std::string call;
    Value args;
};

/// The services beyond the process that the host provides, each behind a small interface in this folder.
class OutsideServices
{
public:
    template <class Interface>
    void provide(std::shared_ptr<Interface> service)
    {
        m_services[typeid(Interface)] = std::move(service);
    }

    /// Null on a device that does not have the service.
    template <class Interface>
    Interface* find() const
    {
        const auto found = m_services.find(typeid(Interface));
        return found == m_services.end() ? nullptr : static_cast<Interface*>(found->second.get());
    }

    /// Traces a call and keeps it for takeCalls(). Leave secrets out of `args`.
    void record(std::string service, std::string call, Value args = Value::list());
    /// The calls since the last time, oldest first; only the latest thousand are kept.
    std::vector<OutsideCall> takeCalls();
    /// Calls are kept unless a host that never takes them says so: a thousand of them hold half a MiB.
    void stopKeepingCalls();

private:
    std::map<std::type_index, std::shared_ptr<void>> m_services;
    std::vector<OutsideCall> m_calls;
    bool m_keepsCalls = true;
};

} // namespace glisk
