#pragma once

#include "runtime/text/TextField.hpp"

namespace glisk {

/// A snapshot of a text field: its box as its holder sees it, and its look.
struct ExtendedTextFormat
{
    explicit ExtendedTextFormat(const TextField& field);

    static double widthOf(const TextField& field);
    static double heightOf(const TextField& field);

    void restore(TextField& field) const;
    void restoreWidth(TextField& field) const;
    void restoreHeight(TextField& field) const;

    double width;
    double height;
    double x;
    double y;
    AutoSize autoSize;
    bool wordWrap;
    TextFormat format;
    std::vector<Filter> filters;
};

} // namespace glisk
