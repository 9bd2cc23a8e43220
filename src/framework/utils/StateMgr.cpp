/*
 * Turns the children of a container into recorded states and then shows one look at a time, built
 * anew from the recorded class. construct() takes in described states first, then the children,
 * and sets the initial state. setState() finds the record by index, name or class, and show()
 * flushes the old look before it adds and announces the new one. Both lookup tables share the same
 * records; the one by index may contain null gaps.
 */
#include "framework/utils/StateMgr.hpp"

#include "framework/gui/UISimpleStateContener.hpp"
#include "framework/gui/UIStateContener.hpp"
#include "framework/system/Config.hpp"
#include "framework/templates/NoState.hpp"
#include "framework/templates/PersistantState.hpp"
#include "framework/templates/StateContainer.hpp"
#include "framework/utils/StateEvent.hpp"
#include "framework/utils/UtilsMovieClip.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Random.hpp"
#include "runtime/library/Class.hpp"

#include <algorithm>

namespace glisk {

namespace {

template <class T>
bool is(const DisplayObject& object)
{
    return dynamic_cast<const T*>(&object) != nullptr;
}

void warnOfPlainContainer(const Sprite& container)
{
    if (is<UIStateContener>(container) || is<UISimpleStateContener>(container) ||
        is<StateContainer>(container))
        return;
    Log::trace(
        "*** WARNING *** : StateMgr sur un conteneur non (UI)StateContainer, ne sera jamais optimisé : {} {}",
        container.toString(), container.name());
    if (const Sprite* parent = container.parent())
        Log::trace("\t***(suite) parent : {} - {}", parent->toString(), parent->name());
}

// A look is later made from the child's class, so only a sprite with a class of its own can become
// a state. A NoState child is passed over and stays as it is.
bool isState(const DisplayObject& child)
{
    return child.asSprite() && !is<NoState>(child) && child.hasOwnClass() && child.getClass();
}

void release(DisplayObject& look)
{
    if (auto* persistant = dynamic_cast<PersistantState*>(&look))
        persistant->destroyState();
    UtilsMovieClip::free(look);
}

std::string describe(const StateMgr::Key& key)
{
    if (const auto* index = std::get_if<int>(&key))
        return std::to_string(*index);
    if (const auto* name = std::get_if<std::string_view>(&key))
        return std::string(*name);
    const Class* lookClass = std::get<const Class*>(key);
    return lookClass ? lookClass->name() : "null";
}

} // namespace

StateMgr::StateMgr(Sprite& container, Key initial, Listener onChange)
    : m_container(ref(&container)), m_containerClass(container.className()), m_initial(initial),
      m_onChange(std::move(onChange))
{}

void StateMgr::construct()
{
    EventDispatcher::construct();
    const auto container = m_container.lock();
    if (Config::fields().debug)
        warnOfPlainContainer(*container);
    // Attached before the initial state is set, so that the listener also hears of that first
    // change.
    if (m_onChange)
        addOnChangeListener(std::exchange(m_onChange, {}));
    // Described states come before the children, because indexForChild() looks for a namesake
    // among them to give a child its index.
    recordDescribedStates();
    parseChildren(*container);
    setState(std::exchange(m_initial, 0));
}

void StateMgr::parseChildren(Sprite& container)
{
    // A reversed copy, since release() may change the container's list during the walk. Without
    // described states, children A, B and C from bottom to top get the indices 2, 1 and 0.
    const std::vector topmostFirst(container.children().rbegin(), container.children().rend());
    for (const auto& child : topmostFirst) {
        Log::trace("state mgr parse = {} - {} - {}", child->toString(), is<NoState>(*child),
                   child->hasOwnClass());
        if (!isState(*child)) {
            Log::trace("nostate");
            continue;
        }
        record({.index = indexForChild(*child),
                .name = child->name(),
                .lookClass = child->getClass()->shared_from_this(),
                .matrix = child->matrix(),
                .color = child->colorTransform(),
                .filters = child->filters()});
        // Comes last, once everything needed to rebuild the look has been recorded.
        release(*child);
    }
}

int StateMgr::indexForChild(const DisplayObject& child) const
{
    // The child takes over the index of the state with its name, and record() then replaces that
    // entry.
    if (const auto namesake = getState(child.name()))
        return namesake->index;
    if (hasXMLDescription()) {
        Log::trace("StateMgr.parse encore un etat : {} dans {} surement un filtre ou une classe virtuelle, "
                   "checker le xml",
                   child.name(), m_containerClass);
    }
    // The first free place: 1 when only entry 1 of three is null, and 3 when all three are taken,
    // in which case record() extends the list.
    const auto firstGap = std::find(m_byIndex.begin(), m_byIndex.end(), nullptr);
    return static_cast<int>(firstGap - m_byIndex.begin());
}

void StateMgr::record(State state)
{
    const auto recorded = std::make_shared<const State>(std::move(state));
    // Recording index 4 in a list of two makes it five long, with 2 and 3 left null.
    if (recorded->index >= length())
        m_byIndex.resize(recorded->index + 1);
    m_byIndex[recorded->index] = recorded;
    // When two states share a class, a lookup by class finds the one recorded last.
    m_byClass[recorded->lookClass.get()] = recorded;
}

// An index out of range or on a gap gives null, as does an unknown name or class. Of two states
// with one name, the lower index is found.
Ref<const StateMgr::State> StateMgr::getState(Key key) const
{
    if (const auto* index = std::get_if<int>(&key))
        return *index >= 0 && *index < length() ? m_byIndex[*index] : nullptr;
    if (const auto* name = std::get_if<std::string_view>(&key)) {
        const auto found =
            std::ranges::find_if(m_byIndex, [&](const auto& state) { return state && state->name == *name; });
        return found != m_byIndex.end() ? *found : nullptr;
    }
    const auto found = m_byClass.find(std::get<const Class*>(key));
    return found != m_byClass.end() ? found->second : nullptr;
}

bool StateMgr::isShown(Key key) const
{
    return m_current && (key == Key(m_current->index) || key == Key(m_current->name) ||
                         key == Key(m_current->lookClass.get()));
}

// True only when the look was changed: the state already shown, an unknown key and a manager
// without states or container all give false.
bool StateMgr::setState(Key key)
{
    if (m_byIndex.empty() || m_container.expired())
        return false;
    // With 4 states, a draw of 0.5 gives 1.5 and so index 2. Drawing the state already shown
    // changes nothing.
    if (key == Key(RANDOM))
        key = toInt(roundHalfUp(runtime().random().next() * (length() - 1)));
    if (isShown(key))
        return false;
    // Held in a local, so that the record survives a handler calling destroy() while show() is
    // still using it.
    const auto state = getState(key);
    if (!state) {
        Log::warning("StateMgr::setState {} has no state {}", m_containerClass, describe(key));
        return false;
    }
    show(state);
    return true;
}

void StateMgr::show(const Ref<const State>& state)
{
    // The old look's teardown and the new one's arrival run handlers that may let go of either.
    const auto held = ref(this);
    const auto container = m_container.lock();

    flush();
    const auto look = state->instantiate();
    // Set before addChild() and the event, so that handlers asking for the current state get the
    // new one.
    m_current = state;
    m_look = look;
    container->addChild(look);
    dispatchEvent(StateEvent(StateEvent::ON_CHANGE, look));
}

Ref<Sprite> StateMgr::State::instantiate() const
{
    auto look = lookClass->create<Sprite>();
    look->setMatrix(matrix);
    look->setColorTransform(color);
    look->setFilters(filters);
    look->setName(name);
    return look;
}

// Builds a separate look that is neither shown nor tracked here, so the caller has to look after
// it.
Ref<Sprite> StateMgr::getStateSprite(Key key) const
{
    const auto state = getState(key);
    return state ? state->instantiate() : nullptr;
}

// Null when no look is shown; throws only when there is one and it is not a clip.
Ref<MovieClip> StateMgr::stateClip() const
{
    auto clip = state<MovieClip>();
    if (m_look && !clip)
        throw Error("the look \"{}\" of {} is not a clip", m_look->name(), m_containerClass);
    return clip;
}

// Gaps are skipped, so a place in this list can differ from the state's index.
std::vector<StateMgr::StateInfo> StateMgr::states() const
{
    std::vector<StateInfo> list;
    for (const auto& state : m_byIndex) {
        if (state)
            list.push_back({state->name, state->lookClass.get()});
    }
    return list;
}

void StateMgr::addOnChangeListener(const Listener& listener)
{
    addEventListener(StateEvent::ON_CHANGE, listener);
}

void StateMgr::removeOnChangeListener(const Listener& listener)
{
    removeEventListener(StateEvent::ON_CHANGE, listener);
}

void StateMgr::flush()
{
    // A loop, because a look's teardown may itself ask for a state.
    while (const auto look = std::exchange(m_look, nullptr)) {
        // Cleared before the teardown, so that a handler asking for this same state is not told
        // that it is already shown.
        m_current = nullptr;
        release(*look);
    }
}

// Lets go of the shown look without tearing it down, which is the work of flush(). Afterwards
// setState() returns false.
void StateMgr::destroy()
{
    m_byIndex.clear();
    m_byClass.clear();
    m_container.reset();
    m_current = nullptr;
    m_look = nullptr;
}

} // namespace glisk
