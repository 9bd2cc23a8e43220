#include "runtime/text/Fonts.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/text/Owned.hpp"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>
#include <unistd.h>

#include <fstream>
#include <map>
#include <utility>
#include <vector>

namespace glisk {
namespace {

constexpr std::string_view MAIN_FAMILY = "Dosis";

// Naming the files spares the start-up a walk through the system's configuration and font folders.
constexpr const char* MAIN_FILES[] = {"/usr/share/fonts/opentype/dosis/Dosis-Medium.otf",
                                      "/usr/share/fonts/opentype/dosis/Dosis-Bold.otf",
                                      "/usr/share/fonts/opentype/dosis/Dosis-ExtraBold.otf"};
constexpr const char* FALLBACK_FILES[] = {"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
                                          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"};
constexpr const char* SYSTEM_FOLDER = "/usr/share/fonts";

// None of these fonts has an italic, so upright letters are slanted.
constexpr const char* RULES = R"(<fontconfig><match target="font">
  <test name="slant"><const>roman</const></test>
  <test target="pattern" name="slant" compare="not_eq"><const>roman</const></test>
  <edit name="matrix" mode="assign">
    <matrix><double>1</double><double>0.2</double><double>0</double><double>1</double></matrix>
  </edit>
</match></fontconfig>)";

const FcChar8* fcText(const char* text)
{
    return reinterpret_cast<const FcChar8*>(text);
}

/// Pango reads fonts from files only.
class TemporaryFile
{
public:
    explicit TemporaryFile(std::string_view bytes)
        : m_path(std::string(g_get_tmp_dir()) + "/glisk-font-XXXXXX")
    {
        const int descriptor = mkstemp(m_path.data());
        if (descriptor < 0)
            throw Error("Cannot create {}", m_path);
        close(descriptor);
        std::ofstream(m_path, std::ios::binary) << bytes;
    }
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() { unlink(m_path.c_str()); }

    const char* path() const { return m_path.c_str(); }

private:
    std::string m_path;
};

} // namespace

struct Fonts::State
{
    /// Answers whether any of them could be read.
    bool addFiles(const auto& paths)
    {
        bool added = false;
        for (const char* path : paths)
            added |= access(path, R_OK) == 0 && FcConfigAppFontAddFile(config.get(), fcText(path));
        return added;
    }

    void announceChange() { pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map.get())); }

    std::vector<std::unique_ptr<TemporaryFile>> files;
    /// Each registration has a family of its own, so a name can be registered again.
    std::map<std::string, std::string, std::less<>> families;
    Owned<FcConfig, FcConfigDestroy> config{FcConfigCreate()};
    Owned<PangoFontMap, g_object_unref> map;
    Owned<PangoContext, g_object_unref> context;
    bool hasFallback = false;
};

std::unique_lock<std::recursive_mutex> Fonts::lockLibraries()
{
    static std::recursive_mutex mutex;
    return std::unique_lock(mutex);
}

Fonts::Fonts()
{
    const auto lock = lockLibraries();
    m_state = std::make_unique<State>();
    State& state = *m_state;
    FcConfigParseAndLoadFromMemory(state.config.get(), fcText(RULES), FcTrue);
    // Pango takes the current configuration, and would load the system's if there were none.
    FcConfigSetCurrent(state.config.get());
    const bool hasMainFont = state.addFiles(MAIN_FILES);

    state.map.reset(pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT));
    state.context.reset(pango_font_map_create_context(state.map.get()));

    // Unhinted text measures the same at every scale.
    const Owned<cairo_font_options_t, cairo_font_options_destroy> options(cairo_font_options_create());
    cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
    pango_cairo_context_set_font_options(context(), options.get());
    pango_context_set_round_glyph_positions(context(), FALSE);
    pango_context_set_language(context(), pango_language_from_string("en"));

    if (!hasMainFont) {
        Log::warning("The font Dosis is missing (package fonts-dosis); another is used");
        loadFallback();
    }
}

Fonts::~Fonts()
{
    const auto lock = lockLibraries();
    m_state.reset();
}

void Fonts::registerFont(const std::string& name, std::string_view bytes)
{
    const auto lock = lockLibraries();
    auto file = std::make_unique<TemporaryFile>(bytes);
    FcConfig* config = m_state->config.get();
    const auto count = [config] {
        const FcFontSet* set = FcConfigGetFonts(config, FcSetApplication);
        return set ? set->nfont : 0;
    };
    const int before = count();
    FcConfigAppFontAddFile(config, fcText(file->path()));
    if (count() == before)
        throw Error("The font {} cannot be read", name);

    const std::string family = fmt::format("registered-{}-font", m_state->files.size());
    for (int i = before; i < count(); ++i) {
        FcPattern* face = FcConfigGetFonts(config, FcSetApplication)->fonts[i];
        FcPatternDel(face, FC_FAMILY);
        FcPatternAddString(face, FC_FAMILY, fcText(family.c_str()));
    }
    m_state->files.push_back(std::move(file));
    m_state->families[name] = family;
    m_state->announceChange();
}

bool Fonts::isRegistered(std::string_view name) const
{
    return m_state->families.contains(name);
}

PangoContext* Fonts::context() const
{
    return m_state->context.get();
}

std::string Fonts::familiesFor(const std::string& name)
{
    const auto registered = m_state->families.find(name);
    if (registered != m_state->families.end())
        return fmt::format("{},{}", registered->second, FALLBACK_FAMILY);
    if (name != MAIN_FAMILY)
        loadFallback();
    return fmt::format("{},{}", name, FALLBACK_FAMILY);
}

// It has thousands of glyphs to index, and most runs never need one.
bool Fonts::loadFallback()
{
    const auto lock = lockLibraries();
    if (std::exchange(m_state->hasFallback, true))
        return false;
    if (!m_state->addFiles(FALLBACK_FILES))
        FcConfigAppFontAddDir(m_state->config.get(), fcText(SYSTEM_FOLDER));
    m_state->announceChange();
    return true;
}

} // namespace glisk

// g++ tells of ASan by a macro, and clang does not.
#if defined(__SANITIZE_ADDRESS__) || defined(__clang__)
// Fontconfig reaches its blocks through offsets, which the leak checker cannot follow, and SDL leaves
// libdbus's process-wide state for the process's end on purpose, since another user may share it. These
// stand here so that every executable links them.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\nleak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif
