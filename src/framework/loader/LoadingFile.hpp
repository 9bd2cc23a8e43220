#pragma once

#include "runtime/core/Object.hpp"

#include <string>
#include <string_view>

namespace glisk {

class ClassScope;

/// One file of a LoadingCart. The empty text stands for no folder key, version tag or scope id.
class LoadingFile
{
public:
    /// A name that is written in the code. Only such a name may stand for a setting: one out of a catalogue
    /// or a server's answer could name a secret, and so send it out as an address.
    struct Name
    {
        consteval Name(const char* literal) : text(literal) {}
        consteval Name(std::string_view constant) : text(constant) {}

        std::string_view text;
    };

    /// The address is the value of the setting `name` when that has one, else `name` itself.
    explicit LoadingFile(Name name, std::string folderKey = {}, std::string versionTag = {},
                         std::string scopeId = {});

    /// For an address from outside: it is taken as it stands, and must hold a picture and nothing else.
    static LoadingFile picture(std::string address, std::string folderKey = {}, std::string versionTag = {});

    /// The scope of that id, or the application's own when there is no id.
    Ref<ClassScope> applicationDomain() const;
    bool isPictureOnly() const { return m_pictureOnly; }
    std::string toString() const;

    std::string url;
    std::string tagPath;
    std::string tagVersion;
    std::string applicationDomainId;

private:
    LoadingFile() = default;

    bool m_pictureOnly = false;
};

} // namespace glisk
