/*
 * Keeps the child list in step with the parent and stage pointers of the children, and tells
 * objects when they join or leave the stage. Adding links the child, sets the stage through its
 * subtree and then announces it; removal announces first, while the child is still attached, and
 * detaches afterwards. Listeners may alter the tree in between, so the announcing walks use copies
 * of the lists and test the links again. Lookups by path ask the symbol's player before the list.
 */
#include "runtime/display/Sprite.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/library/TimelinePlayer.hpp"

#include <algorithm>

namespace glisk {

Sprite::Sprite() = default;

Sprite::~Sprite()
{
    // Children may outlive the container through other references, so their parent pointers must
    // not be left dangling. No removal event is sent here.
    for (const auto& child : m_children) {
        child->m_parent = nullptr;
        assignStage(*child, nullptr);
    }
}

void Sprite::addChild(const Ref<DisplayObject>& child)
{
    addChildAt(child, numChildren());
}

void Sprite::addChildAt(const Ref<DisplayObject>& child, int index)
{
    // The argument may be a place in a list that is about to change.
    const auto added = child; // NOLINT(performance-unnecessary-copy-initialization)
    if (!added)
        throw Error("{} cannot take a null child", className());
    // contains() counts the object itself, so this rules out both self-insertion and longer
    // cycles.
    if (const Sprite* container = added->asSprite(); container && container->contains(*this))
        throw Error("{} cannot be put inside itself", added->className());
    if (added->m_parent == this) {
        setChildIndex(*added, index);
        return;
    }

    // A listener may put the child into another container while it is being removed, so this
    // repeats until it has no parent.
    while (added->m_parent)
        added->removeFromParent();
    m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), added);
    added->m_parent = this;
    invalidate();
    assignStage(*added, m_stage);
    enterStage(*added);
}

void Sprite::removeChild(DisplayObject& child)
{
    if (child.m_parent != this)
        return;
    // The list may hold the only reference to the child, and a listener may release this
    // container; both must last until the end of the call.
    const auto self = ref(this);
    const auto held = ref(&child);
    announceLeaving(child);
    // Skips the detaching when a listener has already moved the child elsewhere.
    if (child.m_parent == this)
        detach(child);
    retainForFrame(held);
}

void Sprite::detach(DisplayObject& child)
{
    child.m_parent = nullptr;
    assignStage(child, nullptr);
    // Comes after the last write to the child, since erasing drops the list's reference to it.
    m_children.erase(m_children.begin() + getChildIndex(child));
    invalidate();
}

void Sprite::removeChildren()
{
    for (const auto& child : std::vector(m_children))
        removeChild(*child);
}

void Sprite::setChildIndex(DisplayObject& child, int index)
{
    if (child.m_parent != this)
        throw Error("{} is not a child of {}", child.name(), className());
    auto held = ref(&child);
    m_children.erase(m_children.begin() + getChildIndex(child));
    // The index counts places after the child was taken out: moving A to 1 in A, B, C gives B, A,
    // C.
    m_children.insert(m_children.begin() + std::clamp(index, 0, numChildren()), std::move(held));
    invalidate();
}

void Sprite::assignStage(DisplayObject& object, Stage* stage)
{
    // A subtree shares one stage pointer, so an equal one at the top means that nothing below
    // needs changing.
    if (object.m_stage == stage)
        return;
    object.m_stage = stage;
    object.m_announced = false;
    if (const Sprite* container = object.asSprite()) {
        for (const auto& child : container->m_children)
            assignStage(*child, stage);
    }
}

// Listeners may add, move and remove objects during these two walks. The mark makes each object hear
// "added" and "removed" strictly in turn.
void Sprite::enterStage(DisplayObject& object)
{
    // Also skips an object that a listener has taken off the stage since the list was copied.
    if (!object.m_stage || std::exchange(object.m_announced, true))
        return;
    object.dispatchEvent(Event(Event::ADDED_TO_STAGE));
    if (const Sprite* container = object.asSprite()) {
        for (const auto& child : std::vector(container->m_children))
            enterStage(*child);
    }
}

void Sprite::announceLeaving(DisplayObject& object)
{
    if (!object.m_stage)
        return;
    if (std::exchange(object.m_announced, false))
        object.dispatchEvent(Event(Event::REMOVED_FROM_STAGE));
    if (const Sprite* container = object.asSprite()) {
        for (const auto& child : std::vector(container->m_children)) {
            // Passes over children that have moved away, and stops announcing if a listener put
            // the object back on the stage.
            if (child->m_parent == container && !object.m_announced)
                announceLeaving(*child);
        }
    }
}

const Ref<DisplayObject>& Sprite::getChildAt(int index) const
{
    if (index < 0 || index >= numChildren())
        throw Error("{} has no child at index {}", className(), index);
    return m_children[index];
}

int Sprite::getChildIndex(const DisplayObject& child) const
{
    int index = numChildren() - 1;
    while (index >= 0 && m_children[index].get() != &child)
        --index;
    return index;
}

Ref<DisplayObject> Sprite::getChildByName(std::string_view name) const
{
    for (const auto& child : m_children) {
        // Reads m_name directly, so searching does not make names up for unnamed objects; the
        // second test keeps an empty query from matching them.
        if (child->m_name == name && !name.empty())
            return child;
    }
    return nullptr;
}

bool Sprite::contains(const DisplayObject& object) const
{
    const DisplayObject* node = &object;
    while (node && node != this)
        node = node->m_parent;
    return node != nullptr;
}

Ref<DisplayObject> Sprite::findObject(std::string_view path) const
{
    const auto dot = path.find('.');
    const auto name = path.substr(0, dot);
    // For "menu.play" this looks up "menu", then searches that child for "play". The player comes
    // first because it still knows placed children that have left the list.
    auto found = m_player ? m_player->field(name) : nullptr;
    if (!found)
        found = getChildByName(name);
    if (!found || dot == path.npos)
        return found;
    return found->asSprite() ? found->asSprite()->findObject(path.substr(dot + 1)) : nullptr;
}

void Sprite::throwMissingChild(std::string_view path) const
{
    // The untyped search tells a child of the wrong class from one that is absent.
    if (const auto found = findObject(path))
        throw Error("the child \"{}\" of {} is a {}, which is not the class its code needs", path,
                    className(), found->className());
    throw Error("{} has no child \"{}\"", className(), path);
}

void Sprite::clearField(std::string_view name)
{
    if (m_player)
        m_player->clearField(name);
}

void Sprite::setPointerInput(bool enabled)
{
    setMouseEnabled(enabled);
    setMouseChildren(enabled);
}

void Sprite::setParameter(std::string_view name, const Value&)
{
    throw Error("{} has no parameter \"{}\"", className(), name);
}

Rect Sprite::contentBounds(const Matrix& matrix) const
{
    // Starts with a zero-size box at the mapped origin, which is also the result for an empty
    // container.
    Rect bounds{matrix.tx, matrix.ty, 0, 0};
    for (const auto& child : m_children)
        bounds = bounds.united(child->boundsThrough(child->m_matrix.then(matrix)));
    return bounds;
}

} // namespace glisk
