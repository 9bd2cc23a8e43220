#pragma once

#include "runtime/DeviceFacts.hpp"
#include "runtime/core/Value.hpp"

#include <cstdint>
#include <optional>
#include <variant>

namespace glisk {

struct ScreenSize
{
    int width = 1280;
    int height = 800;
};

/// What the command line chooses.
struct Options
{
    DeviceKind device = DeviceKind::Android;
    /// When not given, the host picks one that suits the display.
    std::optional<ScreenSize> size;
    bool fullScreen = false;
    std::string language = "en";
    std::string player = "Player";
    std::string dataDir;
    /// Launch parameters: a map of texts.
    Value parameters = Value::map();
    bool verbose = false;
    std::uint64_t seed = 1;
};

enum class Program
{
    Game,
    Driver
};

/// The options, with defaults from the environment; or the status to exit with, after the help, the
/// version or one line about a bad option has been printed.
std::variant<Options, int> parseCommandLine(Program program, int argc, const char* const* argv);

} // namespace glisk
