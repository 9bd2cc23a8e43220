/*
 * Takes a snapshot of a text field's box and look, and puts it back later. Sizes are stored
 * multiplied by the field's scale and divided by the scale at the time of restoring: a box of 100
 * at scale 2 is kept as 200 and comes back as 400 at scale 0.5.
 */
#include "framework/text/ExtendedTextFormat.hpp"

#include <cmath>

namespace glisk {

ExtendedTextFormat::ExtendedTextFormat(const TextField& field)
    : width(widthOf(field)), height(heightOf(field)), x(field.x()), y(field.y()), autoSize(field.autoSize()),
      wordWrap(field.wordWrap()), format(field.textFormat()), filters(field.filters())
{}

double ExtendedTextFormat::widthOf(const TextField& field)
{
    return field.boxWidth() * std::abs(field.scaleX());
}

double ExtendedTextFormat::heightOf(const TextField& field)
{
    return field.boxHeight() * std::abs(field.scaleY());
}

void ExtendedTextFormat::restore(TextField& field) const
{
    // Auto-sizing is off while the box, filters and format are set, so that it cannot resize the
    // field in between; the saved mode therefore comes last.
    field.setAutoSize(AutoSize::None);
    field.setPosition({x, y});
    restoreWidth(field);
    restoreHeight(field);
    field.setFilters(filters);
    field.setWordWrap(wordWrap);
    field.setTextFormat(format);
    field.setAutoSize(autoSize);
}

void ExtendedTextFormat::restoreWidth(TextField& field) const
{
    field.setWidth(width / std::abs(field.scaleX()));
}

void ExtendedTextFormat::restoreHeight(TextField& field) const
{
    field.setHeight(height / std::abs(field.scaleY()));
}

} // namespace glisk
