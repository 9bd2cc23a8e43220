/*
 * Reads a symbol's markup on first use and keeps the outcome, then resolves its base and content
 * along the chain of bases.
 */
#include "runtime/library/Symbol.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/library/SymbolReader.hpp"

namespace glisk {

const Timeline& Symbol::ownTimeline() const
{
    // A symbol made from a ready timeline never gets in here, so its empty m_written is not
    // touched.
    if (!m_timeline) {
        const std::string name = m_written.node.attribute("class").value();
        try {
            const Element element = m_scope.m_markup->expand(m_written);
            m_baseName = element.string("base");
            m_timeline = SymbolReader(m_scope, element, name).readTimeline(element);
        } catch (const Error& failure) {
            throw Error("{} (in the symbol {})", failure.what(), name);
        }
    }
    return *m_timeline;
}

const Class& Symbol::base() const
{
    if (m_base)
        return *m_base;
    // This call must come before m_baseName is used, because reading the timeline is what fills it
    // in.
    const std::string& origin = ownTimeline().origin;
    const std::string name = m_baseName.empty() ? "MovieClip" : m_baseName;
    const Class* native = m_scope.findNative(name);
    m_base = native ? native : m_scope.find(name);
    if (!m_base) {
        Log::error("{}: there is no base class \"{}\"; is it registered?", origin, name);
        m_base = m_scope.findNative("MovieClip");
    }
    return *m_base;
}

const Class& Symbol::nativeBase() const
{
    constexpr int LONGEST_CHAIN = 16;
    const Class* each = &base();
    // Symbols based on each other would go round for ever; the limit turns that into an Error.
    for (int length = 0; each->isSymbol(); ++length) {
        if (length == LONGEST_CHAIN)
            throw Error("{}: the symbol is its own base", ownTimeline().origin);
        each = &each->symbol()->base();
    }
    return *each;
}

const Timeline& Symbol::timeline() const
{
    // Called for its check alone: without it, the recursion below would not end for empty symbols
    // that are each other's base.
    nativeBase();
    const Timeline& own = ownTimeline();
    return own.placements.empty() && base().isSymbol() ? base().symbol()->timeline() : own;
}

} // namespace glisk
