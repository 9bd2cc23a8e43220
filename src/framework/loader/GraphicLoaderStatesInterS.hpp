#pragma once

#include "framework/gui/UIInteractiveState.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/text/TextField.hpp"

namespace glisk {

/// The progress look of a GraphicLoaderStates: a clip with one frame for each step, and a percentage.
class GraphicLoaderStatesInterS : public UIInteractiveState
{
public:
    /// Its bar calls one of the two every frame.
    void updateFullAnim();
    void updateDirect();

    /// A negative fraction stands for the share of the frame shown.
    void checkUpdateText(double fraction = -1);
    /// Whether it shows its end; if so, its bar is told.
    bool testEndAnim();
    int getTargetProgressFrame() const;

    Child<MovieClip> mcAnim{this, "mcAnim"};
    OptionalChild<TextField> txtPercent{this, "txtPercent"};

protected:
    void construct() override;

private:
    double progress() const;
};

} // namespace glisk
