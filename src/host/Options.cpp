/*
 * Turns the command line and the environment into Options. Defaults for the player, the language
 * and the seed are filled in first, the parser then overwrites what was given, and the texts it
 * gathered are checked and converted one by one. A failed check throws, and parseCommandLine turns
 * that into one line on standard error and an exit status. The data folder's default is worked out
 * last, and only if needed.
 */
#include "host/Options.hpp"

#include "embedded/EmbeddedAssets.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Text.hpp"

#include <CLI/CLI.hpp>
#include <pwd.h>
#include <unistd.h>

#include <set>

namespace glisk {
namespace {

constexpr int BAD_OPTION = 2;

// An unset variable and an empty one look the same to the callers, because getenv's null becomes
// an empty text.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// "fr" from "fr_CA.UTF-8", "fr-CA" or "fr:en".
std::string languageOf(const std::string& locale)
{
    // Without a separator find_first_of gives npos, and the whole text is kept. "C.UTF-8" is cut
    // to "c", which counts as English, as does an empty locale.
    const std::string code = text::lower(locale.substr(0, locale.find_first_of("_-.:@")));
    return code.empty() || code == "c" || code == "posix" ? "en" : code;
}

/// The languages that have strings: the folders of assets/lang/.
std::set<std::string> shippedLanguages()
{
    constexpr std::string_view FOLDER = "lang/";
    std::set<std::string> languages;
    for (const EmbeddedFile& file : embeddedAssets()) {
        // The search starts behind "lang/", so it finds the slash that ends the folder's name: in
        // "lang/fr/menu.xml" that is at 7, and 7 - 5 leaves the two letters "fr". A file directly
        // in lang/ has no such slash and is skipped.
        const auto slash = file.path.find('/', FOLDER.size());
        if (file.path.starts_with(FOLDER) && slash != std::string_view::npos)
            languages.emplace(file.path.substr(FOLDER.size(), slash - FOLDER.size()));
    }
    return languages;
}

/// A language that the player names must be one that the game has; the system's falls back to English.
std::string checkedLanguage(const std::string& locale)
{
    const std::string language = languageOf(locale);
    const auto languages = shippedLanguages();
    if (languages.contains(language))
        return language;
    // The last name is taken off the list so that the message can read "de, en or fr". The set has
    // already sorted them.
    std::vector<std::string> names(languages.begin(), languages.end());
    const std::string last = names.empty() ? "" : " or " + names.back();
    if (!names.empty())
        names.pop_back();
    throw Error("--lang is {}{}, not \"{}\"", text::join(names, ", "), last, locale);
}

// The first variable that is not empty wins, in this order. With none set the result is empty,
// which languageOf reads as English.
std::string defaultLocale()
{
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (!environment(name).empty())
            return environment(name);
    }
    return {};
}

std::string defaultPlayer()
{
    // getpwuid gives null for a user without an account entry, as can happen in a container; the
    // name is then "Player".
    const passwd* account = getpwuid(getuid());
    return account ? account->pw_name : Options().player;
}

std::string defaultDataDir()
{
    // A relative path is passed over, as if the variable were not set, and HOME decides instead.
    if (environment("XDG_DATA_HOME").starts_with('/'))
        return environment("XDG_DATA_HOME") + "/glisk";
    if (environment("HOME").empty())
        throw Error("HOME is not set; say where to keep the game's data with --data-dir");
    return environment("HOME") + "/.local/share/glisk";
}

DeviceKind parseDevice(const std::string& name)
{
    const std::map<std::string, DeviceKind> devices{{"android", DeviceKind::Android},
                                                    {"ios", DeviceKind::Ios},
                                                    {"blackberry", DeviceKind::BlackBerry},
                                                    {"desktop", DeviceKind::Desktop},
                                                    {"browser", DeviceKind::Browser}};
    if (!devices.contains(name))
        throw Error("--device is android, ios, blackberry, desktop or browser, not \"{}\"", name);
    return devices.at(name);
}

ScreenSize parseSize(const std::string& size)
{
    constexpr int SMALLEST = 160;
    constexpr int LARGEST = 8192;
    const auto sides = text::split(size, "x");
    // The digits are checked first, which rules out signs and fractions. The range is checked
    // before anything is converted with toInt, so a very long number is refused here.
    const auto usable = [](const std::string& side) {
        return text::isDigits(side) && Value(side).toNumber() >= SMALLEST &&
               Value(side).toNumber() <= LARGEST;
    };
    if (sides.size() != 2 || !usable(sides[0]) || !usable(sides[1]))
        throw Error("--size is WxH with each side from {} to {}, not \"{}\"", SMALLEST, LARGEST, size);
    return {Value(sides[0]).toInt(), Value(sides[1]).toInt()};
}

Value parseParameters(const std::vector<std::string>& pairs)
{
    Value parameters = Value::map();
    for (const std::string& pair : pairs) {
        // Only the first equals sign divides: "a=b=c" sets "a" to "b=c", and "a=" sets an empty
        // text. A pair without a key or without the sign is refused.
        const auto equals = pair.find('=');
        if (equals == 0 || equals == pair.npos)
            throw Error("--param takes KEY=VALUE");
        parameters.set(pair.substr(0, equals), pair.substr(equals + 1));
    }
    return parameters;
}

std::string checkedPlayer(const std::string& given)
{
    constexpr std::size_t LONGEST = 40;
    std::string name(text::trim(given));
    // The name must come through text::valid unchanged. The bytes are compared as unsigned, since
    // those of accented letters could otherwise be negative and pass for control characters.
    const bool printable =
        text::valid(name) == name && std::ranges::none_of(name, [](unsigned char c) { return c < ' '; });
    if (name.empty() || text::length(name) > LONGEST || !printable)
        throw Error("--player takes a name of 1 to {} printable characters", LONGEST);
    return name;
}

} // namespace

std::variant<Options, int> parseCommandLine(Program program, int argc, const char* const* argv)
{
    Options options{.player = defaultPlayer()};
    std::string device = "android";
    std::string size;
    std::string locale = defaultLocale();
    std::vector<std::string> parameters;

    const bool driver = program == Program::Driver;
    CLI::App app(driver ? "Runs Glisk without a window: one command a line in, one line of JSON out."
                        : "Glisk: trace the dots in the air, land on green.",
                 driver ? "glisk-drive" : "glisk");
    app.set_version_flag("--version", "glisk " GLISK_VERSION);
    // An option given twice takes its last value instead of being an error. This must precede the
    // options, which copy the defaults when added; --param overrides it to keep all its values.
    app.option_defaults()->take_last();
    app.add_option("--device", device, "android (default), ios, blackberry, desktop or browser")
        ->type_name("NAME");
    const auto* sizeOption =
        app.add_option("--size", size, "The screen (default 1280x800)")->type_name("WxH");
    app.add_flag("--fullscreen", options.fullScreen, "Fill the display");
    const auto* languageOption =
        app.add_option("--lang", locale, "en, fr, de, es or pt (default: the system's)")->type_name("CODE");
    app.add_option("--player", options.player, "The local account (default: the login name)")
        ->type_name("NAME");
    app.add_option("--data-dir", options.dataDir, "Where to save (default: $XDG_DATA_HOME/glisk)")
        ->type_name("DIR");
    // Each --param takes exactly one value, so that it does not swallow the arguments after it.
    app.add_option("--param", parameters, "A launch parameter; repeatable")
        ->type_name("KEY=VALUE")
        ->take_all()
        ->allow_extra_args(false);
    app.add_flag("--verbose", options.verbose, "Write the debug trace to standard error");
    // The driver starts from a fixed seed, so its runs can be repeated; the game takes its seed
    // from the clock.
    if (driver)
        app.add_option("--seed", options.seed, "Seeds the random source (default 1)")->type_name("N");
    else
        options.seed =
            static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());

    try {
        app.parse(argc, argv);
        options.device = parseDevice(device);
        // An absent --size leaves the optional empty, which tells the host that it may choose.
        if (sizeOption->count() > 0)
            options.size = parseSize(size);
        // Only a language from --lang can be refused. The system's is just shortened to its code,
        // so an unusual locale does not stop the game from starting.
        options.language = languageOption->count() > 0 ? checkedLanguage(locale) : languageOf(locale);
        options.player = checkedPlayer(options.player);
        options.parameters = parseParameters(parameters);
        if (options.dataDir.empty())
            options.dataDir = defaultDataDir();
        return options;
    } catch (const CLI::Success& done) {
        // CLI11 reports --help and --version by throwing too. This handler must come before the
        // general one, which would treat them as failures.
        return app.exit(done);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {} (see --help)\n", app.get_name(), failure.what());
        return BAD_OPTION;
    }
}

} // namespace glisk
