#pragma once

#include "runtime/display/Child.hpp"
#include "runtime/display/MovieClip.hpp"

namespace glisk {

/// One clip of the branding intro. It centres itself on the stage, and sends ViralEvent::BRAND_ANIM_END.
class ViralAnimStart : public Sprite
{
public:
    /// Where phones enter the animation.
    static constexpr int MOBILE_FIRST_FRAME = 33;

    /// In a local development build it ends inside the call.
    void start();
    /// Replaces the animation by the hint, for good.
    void showFullScreenIndication(const std::string& text);

protected:
    void construct() override;

    virtual void center();
    virtual void endAnim();

private:
    void destroy();

    Child<MovieClip> mcAnim{this, "mcAnim"};
    Child<DisplayObject> mcFond{this, "mcFond"};
    OptionalChild<Sprite> mcMobileFS{this, "mcMobileFS"};
};

} // namespace glisk
