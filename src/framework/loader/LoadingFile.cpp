/*
 * Describes one file to load; an address written in the code may give way to a configured one,
 * while one from outside goes through picture() and is never looked up.
 */
#include "framework/loader/LoadingFile.hpp"

#include "framework/loader/ApplicationDomainMgr.hpp"
#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {

LoadingFile::LoadingFile(Name name, std::string folderKey, std::string versionTag, std::string scopeId)
    : url(name.text), tagPath(std::move(folderKey)), tagVersion(std::move(versionTag)),
      applicationDomainId(std::move(scopeId))
{
    // A setting whose value counts as false leaves the name itself as the address.
    if (const Value setting = Config::get(name.text); setting.toBool())
        url = setting.toString();
}

LoadingFile LoadingFile::picture(std::string address, std::string folderKey, std::string versionTag)
{
    LoadingFile file;
    file.url = std::move(address);
    file.tagPath = std::move(folderKey);
    file.tagVersion = std::move(versionTag);
    // LoadingMgr reads this flag and queues the file with addImageFile(), which takes no class
    // scope.
    file.m_pictureOnly = true;
    return file;
}

Ref<ClassScope> LoadingFile::applicationDomain() const
{
    if (applicationDomainId.empty())
        return ref(&runtime().classes());
    return ApplicationDomainMgr::getInstance().createDomain(applicationDomainId);
}

std::string LoadingFile::toString() const
{
    return url + ":" + tagPath + ":" + applicationDomainId;
}

} // namespace glisk
