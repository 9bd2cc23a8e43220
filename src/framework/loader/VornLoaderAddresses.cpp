// VornLoader's rules for registry ids and request addresses. The two differ in small ways, on which the
// folder layouts of deployments depend.

#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "framework/utils/UtilsSystem.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/Transfers.hpp"
#include "runtime/time/Clock.hpp"

#include <algorithm>

namespace glisk {
namespace {

// Both words are compared with the tag itself and with the setting it names, so a caller can pass
// one directly or leave the choice to the configuration.
constexpr std::string_view ALWAYS_FETCH = "NO-CACHE";
constexpr std::string_view NEVER_SUFFIX = "CACHE";

std::string extensionOf(std::string_view name)
{
    // Without a dot, rfind() gives npos, and npos + 1 wraps to 0, so the whole name counts as the
    // extension.
    const std::string_view tail = name.substr(name.rfind('.') + 1);
    return std::string(tail.substr(0, tail.find('?')));
}

/// The first of the settings that may hold the file's folder to pass the test.
std::string folderOf(std::string_view name, std::string_view tagPath, bool (Value::*counts)() const)
{
    // For the tag "img" and the name "a.png" the keys are tried in the order "img", "imgPath",
    // "pngPath".
    std::vector<std::string> keys;
    if (!tagPath.empty())
        keys = {std::string(tagPath), std::string(tagPath) + "Path"};
    keys.push_back(extensionOf(name) + "Path");
    for (const std::string& key : keys) {
        // Addresses pass isSet and ids pass toBool, so a folder that is set but counts as false
        // ends the search for an address and is passed over for an id.
        if (const Value folder = Config::get(key); (folder.*counts)())
            return folder.toString();
    }
    return {};
}

std::string withoutFinalSlash(std::string path)
{
    if (path.ends_with('/'))
        path.pop_back();
    return path;
}

/// Climbing stops at the top of the base.
std::string resolve(const std::string& base, std::string_view url)
{
    if (base.starts_with(".."))
        return base + "/" + std::string(url);
    // Each leading "../" adds one piece: "../../x/a.png" gives three, so two segments are dropped,
    // and the base "a/b/c" leads to "a/x/a.png".
    const auto pieces = text::split(url, "../");
    auto segments = text::split(base, "/");
    // The sizes are unsigned, so without the minimum a url that climbs higher than the base is
    // deep would wrap to a huge size.
    segments.resize(segments.size() - std::min(segments.size(), pieces.size() - 1));
    const std::string folder = text::join(segments, "/");
    return folder.empty() ? pieces.back() : folder + "/" + pieces.back();
}

// Unset means that the address gets no "?" at all. The order of the tests matters, since the
// forced time wins over a ban on suffixes.
std::optional<std::string> cacheSuffix(std::string_view tagVersion)
{
    const ConfigFields& config = Config::fields();
    const std::string tagged = tagVersion.empty() ? "" : Config::get(tagVersion).toString();
    const std::string revision = config.revision.empty() ? "" : "_" + config.revision;
    const std::string now = std::to_string(runtime().clock().epochMillis());

    if (tagVersion == ALWAYS_FETCH || tagged == ALWAYS_FETCH)
        return now;
    if (tagVersion == NEVER_SUFFIX || tagged == NEVER_SUFFIX)
        return std::nullopt;
    // The tag "v" with the setting "3" and the revision "12" gives "v3_12".
    if (!tagged.empty())
        return std::string(tagVersion) + tagged + revision;
    return config.version == ALWAYS_FETCH ? now : config.version + revision;
}

bool runsInBrowser()
{
    return !UtilsSystem::isStandalone() && runtime().device().playerType != "Desktop";
}

} // namespace

std::string VornLoader::getIdUrl(std::string_view name, std::string_view tagPath)
{
    // The folder is appended to mainPath without a slash between them, unlike in parseUrl(): "app"
    // and "img/" give the id "appimg/a.png" but the address "app/img/a.png".
    const std::string base = Config::fields().mainPath + folderOf(name, tagPath, &Value::toBool);
    return base.empty() ? std::string(name) : withoutFinalSlash(base) + "/" + std::string(name);
}

std::string VornLoader::parseUrl(std::string_view url, bool version, std::string_view tagVersion,
                                 std::string_view tagPath)
{
    std::string base = Config::fields().mainPath;
    if (!base.empty() && !base.ends_with('/'))
        base += '/';
    base += folderOf(url, tagPath, &Value::isSet);

    const bool standsAlone = base.empty() || text::contains(url, "://");
    // The final slash goes first, since it would otherwise count as a segment of its own and use
    // up one "../".
    std::string address = standsAlone ? std::string(url) : resolve(withoutFinalSlash(base), url);

    // An address that already has a query keeps it unchanged.
    if (version && !Config::fields().onefile && runsInBrowser() && !text::contains(address, "?")) {
        if (const auto suffix = cacheSuffix(tagVersion))
            address += "?" + *suffix;
    }
    return address;
}

void VornLoader::allowConfiguredFolder(std::string_view name, std::string_view tagPath)
{
    // parseUrl() puts the folders beneath mainPath, so allowing mainPath covers them. Without one,
    // the test is isSet as in parseUrl(), so that both settle on the same folder.
    const std::string& mainPath = Config::fields().mainPath;
    runtime().state<Transfers>().allowFolder(mainPath.empty() ? folderOf(name, tagPath, &Value::isSet)
                                                              : mainPath);
}

} // namespace glisk
