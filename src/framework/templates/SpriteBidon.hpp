#pragma once

#include "framework/templates/NoState.hpp"
#include "runtime/display/Sprite.hpp"

namespace glisk {

/// A placeholder: remembers the size it was drawn with, and drops the drawing.
class SpriteBidon : public Sprite, public NoState
{
public:
    /// While set, new placeholders keep their drawing.
    static bool& debug();

    int initWidth() const { return m_initWidth; }
    int initHeight() const { return m_initHeight; }

protected:
    void construct() override;

private:
    int m_initWidth = 0;
    int m_initHeight = 0;
};

} // namespace glisk
