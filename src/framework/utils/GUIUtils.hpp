#pragma once

namespace glisk {

class Sprite;
class UIButton;

class GUIUtils
{
public:
    GUIUtils() = delete;

    /// Takes a subtree apart, the container included. Buttons, auto-clean containers, fitted texts and
    /// persistent looks get their full teardown; other containers only their automatic one.
    static void recursiveDestroy(Sprite& container);

    static void setButtonEnabled(UIButton& button, bool enabled);
};

} // namespace glisk
