/*
 * Keeps class scopes by id in one manager that belongs to the runtime's state. Creation and lookup
 * both end in getDomain, so repeated requests for an id share one scope until it is destroyed.
 */
#include "framework/loader/ApplicationDomainMgr.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {

ApplicationDomainMgr& ApplicationDomainMgr::getInstance()
{
    return runtime().state<ApplicationDomainMgr>();
}

Ref<ClassScope> ApplicationDomainMgr::createDomain(const std::string& id)
{
    if (!id.empty() && !m_domains.contains(id))
        m_domains[id] = {id, make<ClassScope>(ref(&runtime().classes()))};
    return getDomain(id);
}

Ref<ClassScope> ApplicationDomainMgr::getDomain(const std::string& id) const
{
    const auto found = m_domains.find(id);
    return found == m_domains.end() ? nullptr : found->second.domain;
}

void ApplicationDomainMgr::destroyDomain(const std::string& id)
{
    if (!m_domains.contains(id))
        return;
    Log::trace("ApplicationDomainMgr::destroyDomain({})", id);
    // Drops only the manager's reference; a holder of another Ref keeps the scope alive.
    m_domains.erase(id);
}

} // namespace glisk
