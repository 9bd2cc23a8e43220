#pragma once

#include "framework/gui/UIStateContener.hpp"

/// The lamps of the slot machine and of its win pop-up.
namespace glisk::slotLamps {

using Lamps = std::vector<Ref<UIStateContener>>;

constexpr std::string_view BG_STATE_OFF = "orange";
constexpr std::string_view BG_STATE_ON = "rose";
constexpr int BG_ARROWS_OFFSET = 2;
constexpr int BG_TITLE_OFFSET = 3;

/// Switches the lamp off and appends it.
void fillStackBG(const Ref<UIStateContener>& lamp, Lamps& lamps);
/// The lamps that the container holds, all switched off.
Lamps lampsOf(const Sprite& container);
/// The two sets of rays of a background, switched off.
Lamps raysOf(const Sprite& background);

/// Both switch every `step`-th lamp from `index` on.
void light(int index, const Lamps& lamps, int step);
void off(int index, const Lamps& lamps, int step);

using Order = bool (*)(const Ref<UIStateContener>&, const Ref<UIStateContener>&);
bool xAscending(const Ref<UIStateContener>& a, const Ref<UIStateContener>& b);
bool xDescending(const Ref<UIStateContener>& a, const Ref<UIStateContener>& b);
bool yAscending(const Ref<UIStateContener>& a, const Ref<UIStateContener>& b);
bool yDescending(const Ref<UIStateContener>& a, const Ref<UIStateContener>& b);
Lamps sorted(Lamps lamps, Order order);
/// Orders lamps that lie on the edges of a rectangle clockwise from its top-left corner.
Lamps sortHour(const Lamps& lamps);

/// Light that runs along rows of lamps, of which every `step`-th is lit.
class Chase
{
public:
    Chase() = default;
    Chase(std::vector<Lamps> rows, int step, int speed);

    /// To be called once a frame.
    void advance();
    /// The light moves on every `speed` + 1 frames, from its next move.
    void setSpeed(int speed) { m_speed = speed; }

private:
    std::vector<Lamps> m_rows;
    int m_step = 1;
    int m_speed = 0;
    int m_counter = 0;
    int m_index = 0;
};

/// The chase around the title of a background.
Chase titleChase(const Sprite& background, int speed);

} // namespace glisk::slotLamps
