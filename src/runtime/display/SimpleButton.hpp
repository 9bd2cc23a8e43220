#pragma once

#include "runtime/display/Sprite.hpp"

namespace glisk {

/// Shows its child "up", "over" or "down" as the pointer goes ("up" where one is missing). An optional
/// child "hit" is its hit area; any other child is always shown.
class SimpleButton : public Sprite
{
protected:
    void construct() override;

private:
    void showLook(std::string_view name);
};

} // namespace glisk
