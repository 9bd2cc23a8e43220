#pragma once

#include "framework/effects/BitmapMovieClip.hpp"

namespace glisk {

/// What all bitmap clips of a run have in common, by display-list id.
struct BitmapMovieClip::Shared
{
    Registry displayList;
    /// The base class of what was drawn, for each id whose drawing has completed.
    std::map<std::string, std::string, std::less<>> baseMapId;
    std::map<std::string, BitmapMovieClipOptions, std::less<>> optionsMap;
    std::optional<BitmapMovieClipDescription::List> xmlDescriptionList;
    int indBmp = 0;

    const BitmapMovieClipOptions* optionsOf(std::string_view id) const
    {
        const auto found = optionsMap.find(id);
        return found != optionsMap.end() ? &found->second : nullptr;
    }

    void markDrawn(const std::string& id, const DisplayObject& source);
    bool hasBaseIn(std::string_view id, std::string_view prefix) const;
    std::vector<std::string> ids() const;
};

} // namespace glisk
