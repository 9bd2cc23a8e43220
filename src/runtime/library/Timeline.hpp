#pragma once

#include "runtime/core/Value.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/display/Property.hpp"
#include "runtime/time/Easing.hpp"

#include <limits>

namespace glisk {

class Class;
class Drawing;
class ObjectBudget;
struct Timeline;

/// The course of one property over the frames.
struct Track
{
    struct Key
    {
        int frame;
        Ease curve;
        double value;
    };

    double valueAt(int frame) const;

    Property property;
    /// In frame order, and never empty.
    std::vector<Key> keys;
};

/// One child of a symbol, as its library describes it.
struct Placement
{
    bool existsAt(int frame) const { return frame >= from && frame <= to; }

    std::function<Ref<DisplayObject>()> create;
    /// What that makes, for those who look into a symbol without making one. At most one is set.
    Ref<const Drawing> drawing;
    const Timeline* content = nullptr;
    const Class* instanceOf = nullptr;

    std::string name;
    int from = 1;
    int to = std::numeric_limits<int>::max();
    std::vector<Track> tracks;
    std::vector<Filter> filters;
    /// Null for nearly all of the thousands of placements, so they take no room here.
    std::unique_ptr<const ClipRect> clip;
    std::unique_ptr<const ColorTransform> tint;
    Value::Map parameters;
    bool visible = true;
    bool pointer = true;
    /// A group shows the frame that its parent shows.
    bool isGroup = false;
};

struct FrameAction
{
    enum class Kind
    {
        Stop,
        GoTo,
        Call
    };

    Kind kind;
    int frame;
    int destination = 0;
    std::string hook;
};

/// What all instances of a symbol share.
struct Timeline
{
    bool stopsAt(int frame) const;

    /// The file, line and symbol, for errors.
    std::string origin;
    /// Its scope's.
    Ref<ObjectBudget> budget;
    int frames = 1;
    /// Bottom to top.
    std::vector<Placement> placements;
    std::vector<FrameLabel> labels;
    std::vector<FrameAction> actions;
    /// Set while an instance gets its children, to catch a symbol that holds itself.
    mutable bool building = false;
};

} // namespace glisk
