#pragma once

#include "runtime/library/Markup.hpp"
#include "runtime/library/Timeline.hpp"

namespace glisk {

/// A library's definition of a class. It is read when first needed, which keeps the start short.
class Symbol
{
public:
    Symbol(ClassScope& scope, const Written& written) : m_scope(scope), m_written(written) {}
    /// A <look>, which is read with the symbol that holds it.
    Symbol(ClassScope& scope, std::string base, Timeline timeline)
        : m_scope(scope), m_baseName(std::move(base)), m_timeline(std::move(timeline))
    {}

    /// Another symbol or a C++ class; MovieClip, with an error in the log, when the base is unknown.
    const Class& base() const;
    /// Its own content, or its base symbol's when it has none. Throws Error when it is faulty.
    const Timeline& timeline() const;
    /// The C++ class at the end of its chain of bases.
    const Class& nativeBase() const;

private:
    const Timeline& ownTimeline() const;

    ClassScope& m_scope;
    Written m_written;
    mutable std::string m_baseName;
    mutable std::optional<Timeline> m_timeline;
    mutable const Class* m_base = nullptr;
};

} // namespace glisk
