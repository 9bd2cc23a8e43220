#pragma once

#include <string_view>

namespace glisk {

/// Reports the course of a run to the analytics services and, where there is one, to the portal's tracker.
class RunAnalytics
{
public:
    enum class Outcome
    {
        Won,
        Lost,
        Quit
    };

    RunAnalytics() = delete;

    /// The first level begins with it.
    static void runBegan();
    static void runEnded(Outcome outcome, int score);
    /// Levels count from 1.
    static void levelBegan(int number, int score);
    static void levelPassed(int score);
    static void trickCompleted(std::string_view name);
    static void riderFell();
};

} // namespace glisk
