/*
 * Finds the drawings inside symbols that are about to be shown and asks the RasterCache to keep
 * their pixels ready. expect() queues the named symbols, and prepare() then reads the queue within
 * a time limit, a frame at a time, and passes the drawings found to the cache at their place on
 * the target. Whatever is found remembers the named symbols it came from, so a later expect() can
 * drop just what is no longer wanted. isReady() compares the cache with what the last prepare()
 * asked for.
 */
#include "runtime/graphics/Forecast.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/display/Shape.hpp"
#include "runtime/graphics/Drawing.hpp"
#include "runtime/graphics/RasterCache.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/library/Symbol.hpp"

#include <chrono>

namespace glisk {

namespace {

// This is looked at between symbols, so a single large one can take longer.
constexpr std::chrono::milliseconds READING_TIME{2};
/// A drawing larger than this many screens is never seen whole.
constexpr std::int64_t MOST_SCREENS = 3;

/// Where a child comes to rest.
Matrix finalMatrix(const Placement& placement)
{
    // Setting the last key of each track on a real Shape lets the display object itself work out
    // the matrix from its properties. A track needs at least one key, since back() has nothing to
    // return otherwise.
    const auto probe = make<Shape>(Rect{});
    for (const Track& track : placement.tracks)
        setProperty(*probe, track.property, track.keys.back().value);
    return probe->matrix();
}

} // namespace

void Forecast::expect(const std::vector<Symbol>& symbols, DisplayObject& place)
{
    // A place that has died locks to null, so a new object at the same address still counts as
    // another place.
    if (m_place.lock().get() != &place) {
        // The waiting work does not belong to the place, so it is carried over the reset.
        auto work = std::exchange(m_beforePicture, {});
        *this = {};
        m_beforePicture = std::move(work);
    }
    m_place = ref(&place);
    std::vector<Origin> named;
    named.reserve(symbols.size());
    for (const auto& [name, scale] : symbols)
        named.push_back({&runtime().classes().get(name), scale});
    keepOnly({named.begin(), named.end()});
    for (const Origin& origin : named) {
        // A symbol named twice at the same scale, or still known from the last call, is not queued
        // again.
        if (m_origins.insert(origin).second)
            m_unread.push_back({origin.symbol, Matrix::scaling(origin.scale, origin.scale), origin});
    }
}

void Forecast::keepOnly(const std::set<Origin>& origins)
{
    const auto isGone = [&](const Origin& origin) { return !origins.contains(origin); };
    std::erase_if(m_origins, isGone);
    std::erase_if(m_unread, [&](const Unread& unread) { return isGone(unread.origin); });
    std::erase_if(m_read, [&](const auto& read) { return isGone(read.first); });
    for (Expected& expected : m_drawings)
        std::erase_if(expected.origins, isGone);
    // This has to follow the loop that removes origins, as a drawing only goes once no origin is
    // left.
    std::erase_if(m_drawings, [](const Expected& expected) { return expected.origins.empty(); });
    // Entries in m_kept carry no origins of their own, so they are matched by drawing against what
    // is left.
    std::erase_if(m_kept, [&](const Expected& kept) {
        return std::ranges::none_of(m_drawings,
                                    [&](const Expected& each) { return each.drawing == kept.drawing; });
    });
}

void Forecast::beforeNextPicture(std::function<void()> work)
{
    m_beforePicture.push_back(std::move(work));
}

void Forecast::prepare(const Matrix& screenToTarget, std::int64_t targetPixels)
{
    // The list is taken out before it runs, so work that asks for more work adds to a fresh list,
    // which waits for the next call. The place is looked up only afterwards, because the work may
    // change it.
    for (const auto& work : std::exchange(m_beforePicture, {}))
        runHandler("work before a picture", work);
    const auto place = m_place.lock();
    if (!place)
        return;
    readSymbols();

    const Matrix toTarget = place->globalMatrix().then(screenToTarget);
    auto& cache = runtime().state<RasterCache>();
    // The place can move between frames, so the list is made anew with the matrices of this one.
    m_kept.clear();
    for (const auto& [drawing, matrix, origins] : m_drawings) {
        const Matrix shown = matrix.then(toTarget);
        // What is left out here is not in m_kept either, so a drawing too large to prepare does
        // not hold up isReady(). For a target of a million pixels the limit is three million.
        if (isDrawable(shown) &&
            PixelBox::around(shown.apply(drawing->bounds())).area() <= MOST_SCREENS * targetPixels) {
            cache.keepReady(drawing, shown);
            m_kept.push_back({drawing, shown});
        }
    }
    m_prepared = true;
}

bool Forecast::isReady() const
{
    const auto& cache = runtime().state<RasterCache>();
    return m_prepared && m_unread.empty() && !m_place.expired() &&
           std::ranges::all_of(
               m_kept, [&](const Expected& kept) { return cache.isMade(*kept.drawing, kept.matrix); });
}

void Forecast::readSymbols()
{
    const auto end = std::chrono::steady_clock::now() + READING_TIME;
    while (!m_unread.empty() && std::chrono::steady_clock::now() < end) {
        // This is a copy because survey() adds to the same queue.
        const Unread next = m_unread.front();
        m_unread.pop_front();
        // Reading a symbol once for each origin also ends the search when symbols contain each
        // other.
        if (next.symbol->isSymbol() && m_read.insert({next.origin, next.symbol}).second)
            runHandler("reading a symbol ahead",
                       [&] { survey(next.symbol->symbol()->timeline(), next.matrix, next.origin); });
    }
}

void Forecast::survey(const Timeline& timeline, const Matrix& matrix, const Origin& origin)
{
    for (const Placement& placement : timeline.placements) {
        const Matrix inner = finalMatrix(placement).then(matrix);
        const auto isKnown = [&](const Expected& known) {
            // sameShape() leaves out the position, so one drawing repeated at several places with
            // the same scale is a single entry.
            return known.drawing == placement.drawing && sameShape(known.matrix, inner);
        };
        // What is turned is mostly small and moving, and is drawn from a stamp.
        if (placement.drawing && isUpright(inner)) {
            const auto known = std::ranges::find_if(m_drawings, isKnown);
            if (known == m_drawings.end())
                m_drawings.push_back({placement.drawing, inner, {origin}});
            else if (std::ranges::find(known->origins, origin) == known->origins.end())
                known->origins.push_back(origin);
        } else if (placement.content) {
            survey(*placement.content, inner, origin);
        } else if (placement.instanceOf) {
            // Nested symbols go to the front, so that all of one named symbol is read before the
            // next, in the order given to expect().
            m_unread.push_front({placement.instanceOf, inner, origin});
        }
    }
}

} // namespace glisk
