#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Object.hpp"

#include <deque>
#include <set>
#include <string_view>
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
    /// pixels are then kept for as long as `place` lives. It replaces what was said before.
    void expect(const std::vector<Symbol>& symbols, DisplayObject& place);

    /// The renderer's call, once a frame: reads symbols for a few milliseconds, and has their drawings
    /// rasterised in the background.
    void prepare(const Matrix& screenToTarget, std::int64_t targetPixels);
    /// Whether all the symbols have been read and their drawings' pixels made, so that showing them now
    /// costs a frame no rasterising. False until the renderer has prepared once.
    bool isReady() const;

private:
    /// The matrices lead to the coordinates of the place.
    struct Unread
    {
        const Class* symbol;
        Matrix matrix;
    };

    struct Expected
    {
        Ref<const Drawing> drawing;
        Matrix matrix;
    };

    void readSymbols();
    void survey(const Timeline& timeline, const Matrix& matrix);

    Weak<DisplayObject> m_place;
    std::deque<Unread> m_unread;
    std::set<const Class*> m_read;
    std::vector<Expected> m_drawings;
    /// What the last prepare() had made, where it will be shown.
    std::vector<Expected> m_kept;
    bool m_prepared = false;
};

} // namespace glisk
