#pragma once

#include "runtime/core/Geometry.hpp"
#include "runtime/core/Object.hpp"

#include <cstdint>
#include <string>

struct _cairo;

namespace glisk {

/// Vector content that never changes, so the renderer can keep its pixels. Shapes share drawings.
class Drawing : public std::enable_shared_from_this<Drawing>
{
public:
    virtual ~Drawing() = default;

    /// An SVG document whose user units are the local coordinates and whose viewBox is `bounds`. It is
    /// parsed when drawn; `origin` names it in errors.
    static Ref<const Drawing> svg(std::string document, const Rect& bounds, std::string origin);
    /// The same without a copy, for text that lasts the whole run.
    static Ref<const Drawing> svgAsset(std::string_view document, const Rect& bounds, std::string origin);
    static Ref<const Drawing> rectangle(const Rect& rect, std::uint32_t argb);

    /// Nothing is painted outside these.
    virtual Rect bounds() const = 0;
    /// The 0xAARRGGBB of a drawing that fills its bounds with one colour, and so needs no pixels kept.
    virtual std::optional<std::uint32_t> flatColor() const { return std::nullopt; }
    /// Whether render() may be called on any thread, and on several at once.
    virtual bool isThreadSafe() const { return false; }
    /// Paints in local coordinates.
    virtual void render(_cairo* context) const = 0;
};

} // namespace glisk
