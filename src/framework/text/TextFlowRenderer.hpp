#pragma once

#include "runtime/core/Object.hpp"

#include <string_view>

namespace glisk {

class ExtendedTextField;

/// Draws a holder's text in text-flow mode. An application that wants the mode registers a subclass under
/// CLASS_NAME; the game does not.
class TextFlowRenderer : public Object
{
public:
    static constexpr std::string_view CLASS_NAME = "net.tarvik.text.ExtendedTextFlow";

    /// The component owns the renderer.
    virtual void attach(ExtendedTextField& component) = 0;
};

} // namespace glisk
