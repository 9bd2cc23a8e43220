#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

struct _PangoContext;

namespace glisk {

/// The fonts of the running application: Dosis, those it registers, and DejaVu Sans for whatever they lack.
/// Reach it with runtime().state<Fonts>().
class Fonts
{
public:
    static constexpr std::string_view FALLBACK_FAMILY = "DejaVu Sans";

    Fonts();
    ~Fonts();

    /// Makes the font available under that name to texts laid out from now on, in place of an earlier font
    /// of that name. Throws Error when the bytes are not a font.
    void registerFont(const std::string& name, std::string_view bytes);
    bool isRegistered(std::string_view name) const;

    /// Pango and fontconfig keep state for the whole process, even in a layout that only is read, so every
    /// call into them holds this, on whichever thread. What Cairo then does with the outlines needs it not.
    [[nodiscard]] static std::unique_lock<std::recursive_mutex> lockLibraries();

private:
    friend class TextLayout;
    struct State;

    _PangoContext* context() const;
    /// The families to ask Pango for, best first.
    std::string familiesFor(const std::string& name);
    /// Answers whether there are more fonts than before.
    bool loadFallback();

    std::unique_ptr<State> m_state;
};

} // namespace glisk
