#pragma once

#include "framework/templates/WithFrameHandler.hpp"
#include "runtime/display/MovieClip.hpp"

namespace glisk {

/// A clip with one per-frame handler (see setOnEF()) and a map of its labels.
class VornMovieClip : public WithFrameHandler<MovieClip>
{
public:
    /// Runs the callback at once when `clip` (by default this one) shows the frame. Otherwise makes it that
    /// frame's script and stops the clip there. Throws Error for a label that the clip lacks.
    virtual void loadFrame(const FrameRef& frame, std::function<void()> callback, MovieClip* clip = nullptr);

    /// The frame of each label; of two with one name, the later.
    std::map<std::string, int, std::less<>> mapLabels;

protected:
    void construct() override;
};

} // namespace glisk
