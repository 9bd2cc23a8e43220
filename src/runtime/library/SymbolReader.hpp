/*
 * Declares the reader that serves one symbol with everything nested in it, calling itself for
 * containers.
 */
#pragma once

#include "runtime/library/Element.hpp"
#include "runtime/library/Timeline.hpp"

namespace glisk {

/// Turns one symbol's expanded markup into its timeline. The format is in docs/symbols.md.
class SymbolReader
{
public:
    SymbolReader(ClassScope& scope, const Element& symbol, std::string name);

    Timeline readTimeline(const Element& element);

private:
    using Factory = std::function<Ref<DisplayObject>()>;

    // Reads what all children have in common, then leaves the factory to the method for the tag.
    Placement readPlacement(const Element& element);
    void readContainer(const Element& element, Placement& placement);
    void readInstance(const Element& element, Placement& placement);
    void readShape(const Element& element, Placement& placement);
    Factory readText(const Element& element);

    ClassScope& m_scope;
    std::string m_name;
    // Made from m_name in the constructor, so it must stay declared after it.
    std::string m_origin;
    // Numbers the generated classes across all nesting levels of the symbol.
    int m_looks = 0;
};

} // namespace glisk
