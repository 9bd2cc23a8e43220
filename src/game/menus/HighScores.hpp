#pragma once

#include "framework/gui/UIContener.hpp"

namespace glisk {

/// The background of the friends board and the medals list. It asks the services for them, and stays until
/// they send the game back to the main menu.
class HighScores : public UIContener
{
public:
    static constexpr std::string_view TARGET_SCORE_AND_MEDALS = "score&medals";
    static constexpr std::string_view TARGET_MEDALS = "medals";
    static constexpr std::string_view TARGET_SCORE = "score";

    void initialize(const Value& datas = {}) override;
};

} // namespace glisk
