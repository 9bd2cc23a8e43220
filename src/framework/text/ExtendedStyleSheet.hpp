#pragma once

#include "framework/text/ExtendedStyleFormat.hpp"
#include "runtime/text/StyleSheet.hpp"

namespace glisk {

class ExtendedTextField;

/// The styles of the text-flow mode. The style "S_swap" holds the properties that replace those of "S".
class ExtendedStyleSheet : public StyleSheet
{
public:
    static constexpr std::string_view SWAP_SUFFIX = "_swap";

    static Ref<ExtendedStyleSheet> getInstance();
    /// Where the style sheet and its fonts lie: the setting `fontPath`, with the language's folder when
    /// that is also `langPath`.
    static std::string fontFolder();
    /// The next getInstance() makes a new one.
    void destroy();

    /// Takes block and line comments, wherever they stand.
    void parseCSS(std::string_view css) override;

    /// The font files that the styles need, in their folder.
    std::vector<std::string> getFontList() const;
    /// The component's format with the swap style applied. Throws Error when it has no field.
    ExtendedStyleFormat getStyleFormat(const ExtendedTextField& component) const;

protected:
    /// The plain style that matches; empty when none does.
    std::string getStyleName(const ExtendedStyleFormat& format) const;

private:
    const Value& swapStyleOf(const std::string& name) const;

    std::vector<std::string> m_plainStyles;
    std::vector<std::string> m_swapStyles;
};

} // namespace glisk
