#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Object.hpp"

#include <deque>
#include <functional>
#include <set>
#include <string_view>
#include <tuple>
#include <vector>

namespace glisk {

class Class;
class DisplayObject;
class Drawing;
struct Timeline;

/// Gets symbols ready before they are shown, so that their first frame is as quick as any other. It changes
/// no picture: what is not ready in time is made when it is needed.
class Forecast
{
public:
    struct Symbol
    {
        std::string_view className;
        double scale = 1;
    };

    /// Says that these symbols will be shown inside `place`, in about this order. Their drawings'
    /// pixels are then kept for as long as `place` lives. It replaces what was said before, but keeps
    /// what it has read of the symbols named again for the same place.
    void expect(const std::vector<Symbol>& symbols, DisplayObject& place);

    /// Has `work` done once, as the renderer is about to draw the next picture, when the stage is as that
    /// picture shows it. A picture of the stage that the next frame needs can be made there, in a frame
    /// that has less to do. Without a renderer it is never done.
    void beforeNextPicture(std::function<void()> work);

    /// The renderer's call, once a frame: does the work asked for before the picture, reads symbols for a
    /// few milliseconds, and has their drawings rasterised in the background.
    void prepare(const Matrix& screenToTarget, std::int64_t targetPixels);
    /// Whether all the symbols have been read and their drawings' pixels made, so that showing them now
    /// costs a frame no rasterising. False until the renderer has prepared once.
    bool isReady() const;

private:
    /// One of the symbols named to expect(), which the rest were found in.
    struct Origin
    {
        const Class* symbol;
        double scale;

        bool operator==(const Origin&) const = default;
        bool operator<(const Origin& other) const
        {
            return std::tie(symbol, scale) < std::tie(other.symbol, other.scale);
        }
    };

    /// The matrices lead to the coordinates of the place.
    struct Unread
    {
        const Class* symbol;
        Matrix matrix;
        Origin origin;
    };

    struct Expected
    {
        Ref<const Drawing> drawing;
        Matrix matrix;
        /// Those that show it; it is kept while one of them is expected.
        std::vector<Origin> origins = {};
    };

    void readSymbols();
    void survey(const Timeline& timeline, const Matrix& matrix, const Origin& origin);
    /// Lets go of all that only came from symbols no longer named.
    void keepOnly(const std::set<Origin>& origins);

    Weak<DisplayObject> m_place;
    std::set<Origin> m_origins;
    std::deque<Unread> m_unread;
    /// The symbols read, each in the origin it was read for.
    std::set<std::pair<Origin, const Class*>> m_read;
    std::vector<Expected> m_drawings;
    /// What the last prepare() had made, where it will be shown.
    std::vector<Expected> m_kept;
    std::vector<std::function<void()>> m_beforePicture;
    bool m_prepared = false;
};

} // namespace glisk
