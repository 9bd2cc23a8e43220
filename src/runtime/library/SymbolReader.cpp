/*
 * Builds a Timeline from an element tree: first its labels and actions, then one placement for
 * each child to be shown. A placement gets its tracks and effects here, and a factory that makes
 * the display object later, as often as needed. Containers with content of their own go back
 * through readTimeline, so nested markup becomes nested timelines. Instances of other classes only
 * keep a pointer to the class, whose own markup is not read at this point. Faulty markup throws at
 * the element concerned, but an unknown class is logged and replaced by an empty sprite.
 */
#include "runtime/library/SymbolReader.hpp"

#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/library/ClassScope.hpp"
#include "runtime/library/Symbol.hpp"
#include "runtime/library/TimelinePlayer.hpp"

#include <algorithm>

namespace glisk {
namespace {

struct PropertyName
{
    Property property;
    std::string_view name;
    /// An attribute that sets this property together with others.
    std::string_view shared;
};

constexpr PropertyName PROPERTIES[] = {{Property::X, "x", ""},
                                       {Property::Y, "y", ""},
                                       {Property::ScaleX, "scaleX", "scale"},
                                       {Property::ScaleY, "scaleY", "scale"},
                                       {Property::Rotation, "rotation", ""},
                                       {Property::Alpha, "alpha", ""}};

std::string_view attributeFor(const Element& element, const PropertyName& property)
{
    // The property's own attribute wins over the shared one: scale="2" with scaleX="3" gives a
    // scaleX of 3 and a scaleY of 2.
    return element.has(property.name) ? property.name : property.shared;
}

std::optional<double> readProperty(const Element& element, const PropertyName& property)
{
    const auto name = attributeFor(element, property);
    return element.has(name) ? std::optional(element.number(name)) : std::nullopt;
}

// A missing ease means linear, while an unknown name is an error.
Ease readEase(const Element& key)
{
    const auto curve = key.has("ease") ? easeNamed(key.string("ease")) : Ease::Linear;
    if (!curve)
        key.fail(fmt::format("there is no ease \"{}\"", key.string("ease")));
    return *curve;
}

/// A <keys> has a list for each of its attributes.
void readKeyLists(const Element& keys, const PropertyName& property, Track& track)
{
    const auto name = attributeFor(keys, property);
    if (!keys.has(name))
        return;
    const auto frames = keys.numbers("frame");
    // The number of frames is passed as both limits, so that the loop can pair each frame with a
    // value.
    const auto values = keys.numbers(name, frames.size(), frames.size());
    // Frames may be fractions here and are rounded to whole ones, so 5.5 becomes 6. The whole list
    // shares one ease.
    for (std::size_t i = 0; i < frames.size(); ++i)
        track.keys.push_back({toInt(roundHalfUp(frames[i])), readEase(keys), values[i]});
}

// Makes one track for each property that the element or its keys set, and none for the others.
// Both forms of keys may be mixed, since they end up in the same track.
std::vector<Track> readTracks(const Element& element)
{
    std::vector<Track> tracks;
    for (const PropertyName& property : PROPERTIES) {
        Track track{property.property};
        for (const Element& key : element.children) {
            if (const auto value = key.tag == "key" ? readProperty(key, property) : std::nullopt)
                track.keys.push_back({key.integer("frame", 1), readEase(key), *value});
            else if (key.tag == "keys")
                readKeyLists(key, property, track);
        }
        // Keys may be written in any order. Those on the same frame stay in the order of the
        // markup, with the keys of a list together.
        std::ranges::stable_sort(track.keys, {}, &Track::Key::frame);
        // The element's own attribute serves as a single key on frame 1, but only where no key
        // sets the property; otherwise it is ignored.
        if (const auto value = readProperty(element, property); value && track.keys.empty())
            track.keys.push_back({1, Ease::Linear, *value});
        track.keys.shrink_to_fit();
        if (!track.keys.empty())
            tracks.push_back(std::move(track));
    }
    tracks.shrink_to_fit();
    return tracks;
}

// Blends towards the tint: the old color is scaled by 1 - amount and the tint added by amount. Red
// 0xFF at an amount of 0.5 gives a red multiplier of 0.5 and an offset of 127.5. Alpha is left
// alone, with multiplier 1 and offset 0.
ColorTransform readTint(const Element& element)
{
    const auto [argb, numbers] = element.color("tint", 1);
    const double amount = numbers[0];
    const auto offset = [argb = argb, amount](int shift) { return (argb >> shift & 0xFF) * amount; };
    return {1 - amount, 1 - amount, 1 - amount, 1, offset(16), offset(8), offset(0), 0};
}

// Only the exact words "true" and "false" become booleans; other values, numbers included, are
// passed on as strings.
Value readParameter(const Element& param)
{
    const std::string& value = param.string("value");
    return value == "true" || value == "false" ? Value(value == "true") : Value(value);
}

// Needs timeline.frames to be set already. Frames count from 1, which is also the default.
int readFrame(const Element& element, const Timeline& timeline)
{
    const int frame = element.integer("frame", 1);
    if (frame < 1 || frame > timeline.frames)
        element.fail(fmt::format("frame {} is not among the timeline's {}", frame, timeline.frames));
    return frame;
}

int readDestination(const Element& jump, const Timeline& timeline)
{
    const std::string& to = jump.required("to");
    // Labels come first, so a label named "5" hides frame 5 as a destination.
    const auto label = std::ranges::find(timeline.labels, to, &FrameLabel::name);
    const int frame = label != timeline.labels.end() ? label->frame : toInt(parseNumber(to));
    if (frame < 1 || frame > timeline.frames)
        jump.fail(fmt::format("\"{}\" is neither a label nor a frame of the timeline", to));
    return frame;
}

bool isAction(const Element& element)
{
    return element.tag == "label" || element.tag == "stop" || element.tag == "call" || element.tag == "goto";
}

// Labels are collected in a pass of their own, so that a <goto> can name a label that is written
// after it.
void readActions(const Element& element, Timeline& timeline)
{
    // The check of jumps below compares actions in pairs, so 500 of them mean at most 250,000
    // comparisons.
    constexpr int MOST_ACTIONS = 500;
    if (std::ranges::count_if(element.children, isAction) > MOST_ACTIONS)
        element.fail(fmt::format("a timeline has at most {} labels, stops, calls and jumps", MOST_ACTIONS));
    for (const Element& child : element.children) {
        if (child.tag == "label")
            timeline.labels.push_back({child.required("name"), readFrame(child, timeline)});
    }
    std::ranges::stable_sort(timeline.labels, {}, &FrameLabel::frame);

    using enum FrameAction::Kind;
    for (const Element& child : element.children) {
        if (child.tag == "stop")
            timeline.actions.push_back({Stop, readFrame(child, timeline)});
        else if (child.tag == "call")
            timeline.actions.push_back({Call, readFrame(child, timeline), 0, child.required("hook")});
        else if (child.tag == "goto")
            timeline.actions.push_back({GoTo, readFrame(child, timeline), readDestination(child, timeline)});
    }

    // Jumps that lead only to jumps would never show a frame.
    for (const FrameAction& jump : timeline.actions) {
        // A <goto> on frame 10 to frame 5 fails if frame 5 has a <goto> too, and so does a jump to
        // its own frame. Calls pass, as their destination is 0 and frames start at 1.
        const auto leavesDestination = [&jump](const FrameAction& next) {
            return next.kind == GoTo && next.frame == jump.destination;
        };
        if (std::ranges::any_of(timeline.actions, leavesDestination))
            element.fail("a <goto> leads to another");
    }
}

// Tells what gets a placement. Text between elements, keys, parameters and actions are left out,
// as they are read elsewhere or mean nothing here.
bool isChild(const Element& element)
{
    return !element.tag.empty() && !element.isKey() && element.tag != "param" && !isAction(element);
}

template <class T>
Ref<DisplayObject> createPlain(const Timeline& timeline)
{
    const auto container = std::make_shared<T>();
    TimelinePlayer::attach(*container, timeline);
    finishConstruction(*container);
    return container;
}

} // namespace

// The origin is made from m_name because the parameter has been moved from by then.
SymbolReader::SymbolReader(ClassScope& scope, const Element& symbol, std::string name)
    : m_scope(scope), m_name(std::move(name)), m_origin(fmt::format("{}: symbol {}", symbol.where(), m_name))
{}

Timeline SymbolReader::readTimeline(const Element& element)
{
    // A count below 1 is raised to 1. The frames must be known before readActions, which checks
    // its frames against them.
    Timeline timeline{.origin = m_origin,
                      .budget = m_scope.m_markup->objects,
                      .frames = std::max(1, element.integer("frames", 1))};
    readActions(element, timeline);
    timeline.placements.reserve(std::ranges::count_if(element.children, isChild));
    for (const Element& child : element.children) {
        if (isChild(child))
            timeline.placements.push_back(readPlacement(child));
    }
    return timeline;
}

Placement SymbolReader::readPlacement(const Element& element)
{
    Placement placement{.name = element.string("name"),
                        .from = element.integer("from", 1),
                        .tracks = readTracks(element),
                        .visible = element.flag("visible", true),
                        .pointer = element.flag("pointer", true),
                        .isGroup = element.tag == "group"};
    // Without the attribute, the placement keeps its default end.
    if (element.has("to"))
        placement.to = element.integer("to", 1);
    if (element.has("clip")) {
        const auto box = element.numbers("clip", 4, 5);
        placement.clip = std::make_unique<ClipRect>(ClipRect{{box[0], box[1], box[2], box[3]}, box[4]});
    }
    if (element.has("blur")) {
        const auto size = element.numbers("blur", 2, 2);
        placement.filters.emplace_back(BlurFilter{size[0], size[1]});
    }
    if (element.has("tint"))
        placement.tint = std::make_unique<ColorTransform>(readTint(element));
    for (const Element& param : element.children) {
        // A <param> without a value is passed over, even if it has no name either.
        if (param.tag == "param" && param.has("value"))
            placement.parameters.emplace_back(param.required("name"), readParameter(param));
    }

    // An element with a class shows something defined elsewhere, and one without it holds its own
    // content.
    if (element.tag == "shape" || element.tag == "image")
        readShape(element, placement);
    else if (element.tag == "text")
        placement.create = readText(element);
    else if (element.tag == "clip" || element.tag == "look" || element.tag == "group")
        element.has("class") ? readInstance(element, placement) : readContainer(element, placement);
    else
        element.fail("a symbol cannot hold this; SVG elements go inside a <shape>");
    return placement;
}

void SymbolReader::readContainer(const Element& element, Placement& placement)
{
    // With a look, or a clip that names a base, the content needs a class of its own, so a Symbol
    // is generated around its timeline. Other clips and groups get a plain container.
    if (element.tag == "look" || (element.tag == "clip" && element.has("base"))) {
        // The counter keeps names apart when looks share a name or have none: the first look
        // "knob" in the symbol Door is Door_knob_1. It goes up before the content is read, so a
        // look inside this one gets 2.
        auto name = fmt::format("{}_{}_{}", m_name, element.string("name"), ++m_looks);
        auto symbol = std::make_unique<Symbol>(m_scope, element.string("base"), readTimeline(element));
        const auto generated = std::make_shared<const Class>(std::move(name), std::move(symbol), true);
        placement.instanceOf = generated.get();
        // The factory shares ownership of the generated class, which keeps the bare pointer in
        // instanceOf valid for as long as the factory exists.
        placement.create = [generated] { return generated->create<DisplayObject>(); };
        return;
    }
    const auto timeline = std::make_shared<const Timeline>(readTimeline(element));
    const auto create = element.tag == "group" ? createPlain<Sprite> : createPlain<MovieClip>;
    // As with a generated class, content is a bare pointer, and the factory below keeps the
    // timeline alive.
    placement.content = timeline.get();
    placement.create = [timeline, create] { return create(*timeline); };
}

void SymbolReader::readInstance(const Element& element, Placement& placement)
{
    const std::string& name = element.string("class");
    // Keys, parameters and actions do not count as children here, so an instance can still be
    // animated and given parameters.
    if (std::ranges::any_of(element.children, isChild))
        element.fail("an instance of a class cannot have children of its own");
    // The scope is asked before the C++ classes, so a symbol hides a C++ class of the same name.
    // Symbol::base() asks the other way round, which lets such a symbol be based on the class it
    // hides.
    const Class* placed = m_scope.find(name) ? m_scope.find(name) : m_scope.findNative(name);
    if (!placed) {
        Log::error("{}: there is no class \"{}\" (in the symbol {})", element.where(), name, m_name);
        // The empty timeline still carries the scope's budget. The rest of the symbol can be
        // shown, and instanceOf below stays null.
        placement.create = [none = std::make_shared<const Timeline>(Timeline{
                                .budget = m_scope.m_markup->objects})] { return createPlain<Sprite>(*none); };
    } else if (element.tag != "group") {
        placement.create = [placed] { return placed->create<DisplayObject>(); };
    } else if (placed->isSymbol()) {
        // A group takes only the symbol's content, in a plain Sprite, and not its class. The
        // timeline is asked for when the object is made, so that reading one symbol does not read
        // those it shows.
        placement.create = [placed] { return createPlain<Sprite>(placed->symbol()->timeline()); };
    } else {
        element.fail("a group can only show a symbol");
    }
    placement.instanceOf = placed;
}

} // namespace glisk
