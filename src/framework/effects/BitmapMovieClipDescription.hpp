#pragma once

#include "runtime/core/Geometry.hpp"

#include <map>
#include <string>
#include <vector>

namespace glisk {

class XmlDocument;

/// What the authoring panel found out about one bitmap clip.
struct BitmapMovieClipDescription
{
    /// By display-list id.
    using List = std::map<std::string, BitmapMovieClipDescription, std::less<>>;

    /// Reads the <bmpMc> elements. A frame that is out of range is logged and skipped.
    static List readList(const XmlDocument& document);

    /// The frames that show the picture drawn `index`-th, from 0.
    int runLength(std::size_t index) const { return index < frames.size() ? frames[index] : 1; }

    std::vector<int> frames;
    /// For each frame, the part of the drawing window to draw; empty when it is always the whole.
    std::vector<Rect> bounds;
};

} // namespace glisk
