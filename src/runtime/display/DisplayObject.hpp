#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/events/EventDispatcher.hpp"
#include "runtime/graphics/ColorTransform.hpp"
#include "runtime/graphics/Filter.hpp"

#include <cstdint>

namespace glisk {

class Class;
class Drawing;
class Sprite;
class Stage;

/// Shows only this part of an object.
struct ClipRect
{
    Rect rect;
    double cornerRadius = 0;
};

/// A node of the display tree. "Global" coordinates are those of the stage.
class DisplayObject : public EventDispatcher
{
public:
    /// Unnamed objects get a unique name.
    const std::string& name() const;
    void setName(std::string name) { m_name = std::move(name); }

    /// The symbol it was made from, or its C++ class when that is registered; else null.
    const Class* getClass() const;
    /// The qualified name of its class; for an unregistered one, the C++ name.
    std::string className() const;
    /// False for plain containers and clips, which have neither a symbol class nor a subclass.
    bool hasOwnClass() const;
    /// "[object Name]", for traces.
    std::string toString() const;

    Sprite* parent() const { return m_parent; }
    /// Null while it is off the display tree.
    Stage* stage() const { return m_stage; }
    void removeFromParent();

    double x() const { return m_matrix.tx; }
    double y() const { return m_matrix.ty; }
    double scaleX() const { return m_scale.x; }
    double scaleY() const { return m_scale.y; }
    /// Degrees, clockwise.
    double rotation() const { return m_rotation; }
    const Matrix& matrix() const { return m_matrix; }
    void setX(double x) { setPosition({x, y()}); }
    void setY(double y) { setPosition({x(), y}); }
    void setPosition(Point position);
    virtual void setScaleX(double scale);
    virtual void setScaleY(double scale);
    void setScale(double scale);
    void setRotation(double degrees);
    void setMatrix(const Matrix& matrix);

    /// The size as the parent sees it. Setting it scales the object.
    double width() const { return boundsThrough(m_matrix).width; }
    double height() const { return boundsThrough(m_matrix).height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);

    bool visible() const { return m_visible; }
    virtual void setVisible(bool visible);
    double alpha() const { return m_color.alphaMultiplier; }
    void setAlpha(double alpha);
    const ColorTransform& colorTransform() const { return m_color; }
    void setColorTransform(const ColorTransform& color);
    const std::vector<Filter>& filters() const { return m_filters; }
    void setFilters(std::vector<Filter> filters);
    const std::optional<ClipRect>& clipRect() const { return m_clip; }
    void setClipRect(const std::optional<ClipRect>& clip);

    /// Whether it can be the target of pointer events. A shape or bitmap passes them to its parent.
    bool mouseEnabled() const { return m_mouseEnabled; }
    void setMouseEnabled(bool enabled) { m_mouseEnabled = enabled; }
    /// Whether pressing it gives it the keyboard focus.
    virtual bool takesFocus() const { return false; }

    /// From its own coordinates to global ones.
    Matrix globalMatrix() const;
    Point localToGlobal(Point local) const { return globalMatrix().apply(local); }
    Point globalToLocal(Point global) const;

    /// Bounds count hidden descendants and leave out what filters spill.
    Rect localBounds() const { return boundsThrough({}); }
    Rect globalBounds() const { return boundsThrough(globalMatrix()); }
    Rect getBounds(const DisplayObject& space) const;
    Rect boundsThrough(const Matrix& matrix) const;

    /// Both test bounding boxes, hidden or not.
    bool hitTestPoint(Point global) const { return globalBounds().contains(global); }
    bool hitTestObject(const DisplayObject& other) const;

    /// What a leaf shows, in its own coordinates; null for nothing.
    virtual Ref<const Drawing> drawing() const { return nullptr; }
    /// Changes whenever what it shows inside itself changes, which its own placement does not.
    std::uint64_t revision() const { return m_revision; }

    /// Itself when it is a container, without the cost of a dynamic_cast.
    virtual Sprite* asSprite() { return nullptr; }
    const Sprite* asSprite() const { return const_cast<DisplayObject*>(this)->asSprite(); }

protected:
    /// The bounds of its content through the matrix, before clipping.
    virtual Rect contentBounds(const Matrix& matrix) const = 0;
    /// To be called when its content has changed.
    void invalidate();

    EventDispatcher* eventParent() const override;

private:
    friend class Class;
    friend class Sprite;
    friend class Stage;

    void rebuildMatrix();
    void placementChanged();

    mutable std::string m_name;
    Ref<const Class> m_class;
    Sprite* m_parent = nullptr;
    Stage* m_stage = nullptr;
    Matrix m_matrix;
    Point m_scale{1, 1};
    double m_rotation = 0;
    ColorTransform m_color;
    std::vector<Filter> m_filters;
    std::optional<ClipRect> m_clip;
    std::uint64_t m_revision = 0;
    bool m_visible = true;
    bool m_mouseEnabled = true;
    /// Whether the last stage event it was sent is "added".
    bool m_announced = false;
};

} // namespace glisk
