/*
 * Records a placeholder's drawn size as whole numbers, then empties it unless the shared debug
 * flag is on.
 */
#include "framework/templates/SpriteBidon.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Numbers.hpp"

namespace glisk {

bool& SpriteBidon::debug()
{
    struct Debug
    {
        bool on = false;
    };
    return runtime().state<Debug>().on;
}

void SpriteBidon::construct()
{
    Sprite::construct();
    // Measured before the children go, since the size comes from them.
    m_initWidth = toInt(width());
    m_initHeight = toInt(height());
    if (!debug())
        removeChildren();
}

} // namespace glisk
