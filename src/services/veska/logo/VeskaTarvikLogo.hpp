#pragma once

#include "runtime/display/MovieClip.hpp"

namespace glisk {

/// The maker's logo. A click opens the address of the setting "tarvikUrl".
class VeskaTarvikLogo : public MovieClip
{
protected:
    void construct() override;

    virtual void onClick();
    virtual void destroy(const Event* event = nullptr);
};

} // namespace glisk
