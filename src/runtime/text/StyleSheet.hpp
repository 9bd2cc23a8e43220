#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

/// Named styles read from CSS. Names are in lower case, and properties in camel case ("fontFamily").
class StyleSheet : public Object
{
public:
    /// Adds to the styles already there; a property given again takes its later value. Reading stops at a
    /// block that is never closed.
    virtual void parseCSS(std::string_view css);

    /// In the order they first appeared.
    std::vector<std::string> styleNames() const;
    /// A map of texts; unset when there is no such style.
    const Value& getStyle(std::string_view name) const;

private:
    Value m_styles = Value::map();
};

} // namespace glisk
