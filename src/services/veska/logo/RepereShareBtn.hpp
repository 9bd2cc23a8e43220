#pragma once

#include "framework/templates/SpriteBidon.hpp"

namespace glisk {

/// Marks the place of a share button, which it holds everywhere but in the mobile application.
class RepereShareBtn : public SpriteBidon
{
protected:
    void construct() override;
};

} // namespace glisk
