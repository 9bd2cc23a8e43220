#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

/// The kinds of Flurry call.
struct FlurryType
{
    static constexpr std::string_view START_TIMED_EVENT = "startTimedEvent";
    static constexpr std::string_view END_TIMED_EVENT = "endTimedEvent";
    static constexpr std::string_view LOG_EVENT = "event";
};

/// The names of Flurry events.
struct FlurryTag
{
    static constexpr std::string_view GAME = "Game";
    static constexpr std::string_view FACEBOOK_CONNECT = "Facebook Connect";
    static constexpr std::string_view ACHIEVEMENT = "Achievement";
    static constexpr std::string_view SCORE = "Score";
    static constexpr std::string_view AD = "Ad";
    static constexpr std::string_view ERROR = "Error";
    static constexpr std::string_view PAGE = "Page";
};

/// Wraps Flurry; on a device without it, nothing happens.
class FlurryMgr : public FlurryType
{
public:
    FlurryMgr() = delete;

    /// `parameters` is a map. Throws Error for a kind that is not a FlurryType.
    static void log(std::string_view kind, std::string_view tag, const Value& parameters = {});
    static void startSession(const std::string& key);
};

} // namespace glisk
