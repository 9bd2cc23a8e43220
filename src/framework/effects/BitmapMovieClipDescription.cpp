/*
 * Turns the XML list of bitmap clips into descriptions keyed by displayListId, each with one
 * rectangle a frame and a list of frame numbers. readBounds() first collects the rectangles that
 * the elements give, then fills the gaps between them.
 */
#include "framework/effects/BitmapMovieClipDescription.hpp"

#include "framework/tools/ABMCPanelMgr.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/XmlDocument.hpp"

#include <algorithm>

namespace glisk {

namespace {

constexpr int MOST_FRAMES = 16000;

std::vector<Rect> readBounds(pugi::xml_node clip)
{
    const int totalFrames =
        std::clamp(toInt(parseNumber(clip.attribute("totalFrames").value())), 0, MOST_FRAMES);
    std::map<int, Rect> given;
    Rect current;
    for (const pugi::xml_node frame : clip.children("frame")) {
        const auto whole = [&](const char* name) {
            return 1.0 * toInt(parseNumber(frame.attribute(name).value()));
        };
        if (const int index = toInt(whole("num")); index >= 0 && index < totalFrames)
            current = given[index] = {whole("x"), whole("y"), whole("w"), whole("h")};
        else
            Log::error("The description of {} has no frame {}", clip.attribute("displayListId").value(),
                       index);
    }

    // The frames before the first one given go on from the last element, as a loop does.
    std::vector<Rect> bounds;
    // With totalFrames 5 and elements for 1 and then 3, frame 0 takes the rectangle of 3, frame 2
    // that of 1, and frame 4 that of 3. Without a valid element the result is empty, and
    // BitmapMovieClip then treats the clip as having no bounds.
    for (int index = 0; index < totalFrames && !given.empty(); ++index) {
        if (const auto found = given.find(index); found != given.end())
            current = found->second;
        bounds.push_back(current);
    }
    return bounds;
}

} // namespace

BitmapMovieClipDescription::List BitmapMovieClipDescription::readList(const XmlDocument& document)
{
    List list;
    for (const pugi::xml_node clip : document.root().children(ABMCPanelMgr::xmlBMCNode)) {
        BitmapMovieClipDescription description{.bounds = readBounds(clip)};
        for (const std::string& run : text::split(clip.attribute("frames").value(), ","))
            description.frames.push_back(std::max(1, toInt(parseNumber(run))));
        // A repeated id replaces the earlier description.
        list[clip.attribute("displayListId").value()] = std::move(description);
    }
    return list;
}

} // namespace glisk
