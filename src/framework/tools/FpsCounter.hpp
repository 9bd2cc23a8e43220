#pragma once

#include "framework/templates/VornComponent.hpp"
#include "runtime/display/Child.hpp"
#include "runtime/text/TextField.hpp"

#include <deque>

namespace glisk {

/// A debugging overlay to place on a screen: the last frame's rate, two averages, the extremes, the memory in
/// use, and controls for the stage's frame rate. The rates turn red after a slow frame. It removes itself
/// unless the setting `fps` is on.
class FpsCounter : public VornComponent
{
public:
    void initialize(const Event* event = nullptr);
    void destroy(const Event* event = nullptr);

    void incFps();
    void decFps();
    /// Forgets the averages and the extremes.
    void reset();

    /// The lengths of the two windows, in frames. Setting one resets.
    int averageA() const { return m_windowA.length; }
    int averageB() const { return m_windowB.length; }
    void setAverageA(double frames);
    void setAverageB(double frames);
    /// The decimals of every rate.
    int precision() const { return m_precision; }
    void setPrecision(int decimals) { m_precision = decimals; }

    double fps = 0;
    double fpsA = 0;
    double fpsB = 0;
    /// The lowest and the highest rate since the last reset.
    double warning = LOWEST_AT_RESET;
    double maxN = 0;

    Child<Sprite> reset_btn{this, "reset_btn"};
    Child<Sprite> inc_btn{this, "inc_btn"};
    Child<Sprite> dec_btn{this, "dec_btn"};
    Child<Sprite> mcBg{this, "mcBg"};
    Child<TextField> labelA_txt{this, "mcBg.labelA_txt"};
    Child<TextField> labelB_txt{this, "mcBg.labelB_txt"};
    Child<TextField> fpsTxt{this, "fpsTxt"};
    Child<TextField> fpsATxt{this, "fpsATxt"};
    Child<TextField> fpsBTxt{this, "fpsBTxt"};
    Child<TextField> warningTxt{this, "warningTxt"};
    Child<TextField> curFpsTxt{this, "curFpsTxt"};
    OptionalChild<TextField> maxTxt{this, "maxTxt"};
    OptionalChild<TextField> ramTxt{this, "ramTxt"};

protected:
    void construct() override;
    /// Takes `averageA`, `averageB` and `precision`.
    void setParameter(std::string_view name, const Value& value) override;
    void init() override;

    void setFps();
    double round(double rate) const;
    void bgInvisible();
    void bgVisible();
    void compute();
    void resetTextFormat();
    void warningEvent();

private:
    static constexpr double LOWEST_AT_RESET = 120;
    static constexpr std::uint32_t NORMAL_COLOR = 0x00FF00;
    static constexpr std::uint32_t WARNING_COLOR = 0xFF0000;

    /// The latest frame times, in milliseconds.
    struct Window
    {
        int length;
        std::deque<std::int64_t> times = {};
    };

    void setLength(Window& window, double frames);
    void updateAverage(Window& window, double& average, TextField& field);
    void showExtremes();
    void showRate(TextField& field, std::string_view rate) const;
    void showStageAndMemory();

    Window m_windowA{20};
    Window m_windowB{100};
    std::int64_t m_lastTick = 0;
    int m_precision = 2;
    std::uint32_t m_rateColor = NORMAL_COLOR;
    bool m_isInit = false;
    bool m_bgLock = false;
    bool m_isOverFps = false;
    bool m_warningMode = false;
};

} // namespace glisk
