#pragma once

#include "runtime/display/DisplayObject.hpp"

namespace glisk {

class ClassScope;
class Value;
struct Placement;
struct Timeline;

/// A display container. Made from a symbol, it holds that symbol's children before construct() runs.
class Sprite : public DisplayObject
{
public:
    Sprite();
    ~Sprite() override;

    /// Adds on top, taking the child from any other parent. Added-to-stage reaches its whole subtree
    /// inside the call.
    void addChild(const Ref<DisplayObject>& child);
    void addChildAt(const Ref<DisplayObject>& child, int index);
    /// Does nothing for an object that is not a child. What is removed lives to the end of the frame.
    void removeChild(DisplayObject& child);
    void removeChildren();
    void setChildIndex(DisplayObject& child, int index);

    /// Bottom to top. Copy the list when the loop may change it.
    const std::vector<Ref<DisplayObject>>& children() const { return m_children; }
    int numChildren() const { return static_cast<int>(m_children.size()); }
    /// Throws Error for an index out of range.
    const Ref<DisplayObject>& getChildAt(int index) const;
    /// -1 for an object that is not a child.
    int getChildIndex(const DisplayObject& child) const;
    Ref<DisplayObject> getChildByName(std::string_view name) const;
    /// Whether the object is this one or a descendant.
    bool contains(const DisplayObject& object) const;

    /// The child of that name, or null when there is none or it is not a T. A child placed by the symbol
    /// is found through groups without a name, and also after it was taken off the container. A dotted
    /// path goes down several levels.
    template <class T = DisplayObject>
    Ref<T> find(std::string_view path) const
    {
        return as<T>(findObject(path));
    }

    /// The same for a child that must be there: throws an Error that names the symbol and the path.
    template <class T = DisplayObject>
    Ref<T> get(std::string_view path) const
    {
        auto found = find<T>(path);
        if (!found)
            throwMissingChild(path);
        return found;
    }

    /// Forgets the child that the symbol placed under that name.
    void clearField(std::string_view name);

    /// When off, the container itself is the target for all that it holds.
    bool mouseChildren() const { return m_mouseChildren; }
    void setMouseChildren(bool enabled) { m_mouseChildren = enabled; }
    /// Switches pointer input for the container and its descendants together.
    void setPointerInput(bool enabled);
    /// Shows the hand cursor.
    bool buttonMode() const { return m_buttonMode; }
    void setButtonMode(bool on) { m_buttonMode = on; }
    /// When set, its bounds (hidden or not) stand for the container's under the pointer.
    Ref<DisplayObject> hitArea() const { return m_hitArea.lock(); }
    void setHitArea(const Ref<DisplayObject>& area) { m_hitArea = area; }

    using DisplayObject::asSprite;
    Sprite* asSprite() final { return this; }

protected:
    /// Takes one <param> of a placed component, which has its parent and siblings by then. Values are
    /// text, except that "true" and "false" are flags. The base throws Error: it knows no parameter.
    virtual void setParameter(std::string_view name, const Value& value);
    /// Called on everything that a symbol places, after its last parameter.
    virtual void onPlaced() {}

    Rect contentBounds(const Matrix& matrix) const override;

private:
    friend class ChildField;
    friend class Class;
    friend class MovieClip;
    friend class TimelinePlayer;

    Ref<DisplayObject> findObject(std::string_view path) const;
    [[noreturn]] void throwMissingChild(std::string_view path) const;
    void detach(DisplayObject& child);
    static void enterStage(DisplayObject& object);
    static void announceLeaving(DisplayObject& object);
    static void assignStage(DisplayObject& object, Stage* stage);

    std::vector<Ref<DisplayObject>> m_children;
    std::unique_ptr<class TimelinePlayer> m_player;
    std::vector<const class ChildField*> m_requiredFields;
    Weak<DisplayObject> m_hitArea;
    bool m_mouseChildren = true;
    bool m_buttonMode = false;
};

} // namespace glisk
