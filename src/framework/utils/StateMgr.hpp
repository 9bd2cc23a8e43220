#pragma once

#include "runtime/display/Sprite.hpp"

#include <map>

namespace glisk {

class MovieClip;

/// One state of a container as a description document declares it. An empty transform is the identity.
struct StateDescription
{
    std::string myclass;
    std::string index;
    /// Numbers joined by "|": a, b, c, d, tx, ty; and the four multipliers, then the four offsets.
    std::string transform_matrix;
    std::string transform_colorTransform;
};

/// Gives a container alternative looks, of which one is shown at a time.
///
/// Every child that is a container with a class of its own, and is not a NoState, is recorded and taken
/// off; the topmost gets index 0. Showing a state builds a fresh instance with the recorded name, transform
/// and filters, above the children that stayed.
class StateMgr : public EventDispatcher
{
public:
    /// A state by index, name or class.
    using Key = std::variant<int, std::string_view, const Class*>;
    /// By state name, and by the container's qualified class name.
    using Descriptions = std::map<std::string, StateDescription, std::less<>>;
    using DescriptionList = std::map<std::string, Descriptions, std::less<>>;

    struct StateInfo
    {
        std::string n;
        const Class* c;
    };

    /// The index that asks for a state by chance.
    static constexpr int RANDOM = -1;

    /// For make<StateMgr>(). It does not keep the container alive.
    explicit StateMgr(Sprite& container, Key initial = 0, Listener onChange = {});

    /// True when it showed a new look. A state that does not exist is traced and changes nothing.
    bool setState(Key key);
    bool contains(Key key) const { return getState(key) != nullptr; }
    /// A fresh instance that the manager neither shows nor tracks; null when there is no such state.
    Ref<Sprite> getStateSprite(Key key) const;

    /// The shown look; null when there is none, or it is not a T.
    template <class T = Sprite>
    Ref<T> state() const
    {
        return as<T>(m_look);
    }
    /// Throws Error when the shown look is not a clip.
    Ref<MovieClip> stateClip() const;
    /// -1 while nothing is shown.
    int index() const { return m_current ? m_current->index : -1; }
    /// The number of indexes, counting the gaps that a description leaves.
    int length() const { return static_cast<int>(m_byIndex.size()); }
    std::vector<StateInfo> states() const;

    /// For StateEvent::ON_CHANGE.
    void addOnChangeListener(const Listener& listener);
    void removeOnChangeListener(const Listener& listener);

    /// Releases the shown look, so that asking for the same state builds it again.
    void flush();
    /// Forgets the states and the container. It leaves the shown look in place: flush() first.
    void destroy();

    /// States declared ahead of their containers; empty unless a description document was read.
    static DescriptionList& xmlDescriptionList();
    bool hasXMLDescription() const { return descriptions() != nullptr; }
    /// This container's <state> elements for that document.
    std::string getXMLDescription() const;

    static void traceXMLDescription(std::string_view className);
    static void traceAllXMLDescriptions();
    void traceMyXmlDescription() const { traceXMLDescription(m_containerClass); }
    void traceStateMgr() const;

protected:
    void construct() override;

private:
    struct State
    {
        int index = 0;
        std::string name;
        Ref<const Class> lookClass;
        Matrix matrix;
        ColorTransform color;
        std::vector<Filter> filters;

        Ref<Sprite> instantiate() const;
    };

    Ref<const State> getState(Key key) const;
    bool isShown(Key key) const;
    void show(const Ref<const State>& state);
    void record(State state);
    void parseChildren(Sprite& container);
    int indexForChild(const DisplayObject& child) const;

    const Descriptions* descriptions() const;
    void recordDescribedStates();

    Weak<Sprite> m_container;
    std::string m_containerClass;
    /// Read only during construction.
    Key m_initial;
    Listener m_onChange;

    std::vector<Ref<const State>> m_byIndex;
    std::map<const Class*, Ref<const State>> m_byClass;
    Ref<const State> m_current;
    Ref<Sprite> m_look;
};

} // namespace glisk
