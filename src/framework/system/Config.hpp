#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

class Event;
class Stage;

/// The settings that have a fixed type. Read by name, an empty text or list is unset.
struct ConfigFields
{
    /// Replaced from the package descriptor by the first ConfigLoader.
    std::string version = "0.0.0";
    std::string bundleID = "net.tarvik.game";
    std::string revision;
    /// The version of the local storage's layout.
    std::string versionSo = "0.0.0";
    /// Put in front of the address and id of every loaded file.
    std::string mainPath;
    std::string kernelPath;
    std::string gateway;
    std::string language;
    std::vector<std::string> languages;
    /// Whether the frame-rate overlay is wanted.
    bool fps = true;
    bool debug = false;
    int debugGenerateBMC = -1;
    /// Whether text fields throw their errors instead of tracing them.
    bool dev = false;
    bool transitionDeprecated = false;
    std::string quality = "HIGH";
    /// The runtime's stage, once the application is on it.
    Stage* stage = nullptr;
    /// Whether addresses go without a cache suffix.
    bool onefile = false;
    /// Whether the root clip of each loaded library is emptied.
    bool cleanLoadersStages = false;
    std::string stageUrl;
    bool skipFrames = false;
    std::string addsBrand = "tarvik";
};

/// An object that wants to know when the pointer is released anywhere, or leaves the window.
class ReleaseOutsideListener
{
public:
    virtual ~ReleaseOutsideListener() = default;
    virtual void onReleaseOutside(const Event& event) = 0;
};

/// The application's settings: typed fields and any number of named keys, in one name space.
///
///     if (Config::fields().debug || Config::get("AppMobile").toBool()) ...
class Config
{
public:
    Config() = delete;

    static ConfigFields& fields();

    /// The typed field of that name, else the named key. Unset for a name never written.
    static Value get(std::string_view name);
    /// A typed field converts the value to its own type; a named key keeps it as it is.
    static void set(std::string_view name, Value value);

    /// One object at a time, held weakly and told once. Throws Error while `stage` is unset.
    static void addReleaseOutsideListener(const Ref<ReleaseOutsideListener>& listener);
    static void removeReleaseOutsideListener(const ReleaseOutsideListener& listener);
};

} // namespace glisk
