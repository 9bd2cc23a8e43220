#pragma once

#include "framework/system/AATracker.hpp"

#include <string>
#include <string_view>

namespace glisk {

class GoogleAnalytics;
class Value;

struct VornTrackerCategory
{
    static constexpr std::string_view GAME = "Game";
    static constexpr std::string_view FACEBOOK = "Facebook";
    static constexpr std::string_view AD = "Ad";
    static constexpr std::string_view URL = "Url";
};

/// Sends usage to Google Analytics, and mirrors pages, events and errors to Flurry when it has a key for it.
class VornTracker : public AATracker
{
public:
    explicit VornTracker(std::string propertyId, std::string flurryKey = {});

    /// Null before createMobile().
    static VornTracker* getInstance();
    /// Makes the tracker of the application, in place of any earlier one.
    static Ref<VornTracker> createMobile(std::string propertyId, std::string flurryKey = {});

    void trackPage(std::string_view name);
    /// An empty label and a value of 0 are left out.
    void trackEvent(std::string_view category, std::string_view action, std::string_view label = {},
                    int value = 0);
    void trackError(bool fatal, std::string_view description);
    /// Both hold for the hits that follow.
    void setDimension(int index, std::string_view value);
    void setMetric(int index, int value);
    /// Always empty: the service does not tell.
    std::string getTrackerAccount() const { return {}; }

protected:
    void construct() override;

private:
    static GoogleAnalytics* trackerFor(std::string_view operation);
    void mirror(std::string_view tag, const Value& parameters) const;

    std::string m_propertyId;
    std::string m_flurryKey;
};

} // namespace glisk
