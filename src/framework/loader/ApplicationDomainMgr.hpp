#pragma once

#include "runtime/core/Object.hpp"

#include <map>
#include <string>

namespace glisk {

class ClassScope;

struct VornApplicationDomain
{
    std::string id;
    Ref<ClassScope> domain;
};

/// Named class scopes, for libraries that must not share class names with others.
class ApplicationDomainMgr
{
public:
    static ApplicationDomainMgr& getInstance();

    /// The scope of that id, made on first use as a child of the application's. Null for an empty id.
    Ref<ClassScope> createDomain(const std::string& id);
    /// Null for an id that has no scope.
    Ref<ClassScope> getDomain(const std::string& id) const;
    void destroyDomain(const std::string& id);

private:
    std::map<std::string, VornApplicationDomain> m_domains;
};

} // namespace glisk
