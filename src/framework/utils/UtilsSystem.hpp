#pragma once

#include <string>

namespace glisk {

/// A day of the calendar. Months and days count from 1.
struct CalendarDate
{
    int year = 1970;
    int month = 1;
    int day = 1;
};

/// What kind of player and build the runtime's facts describe.
class UtilsSystem
{
public:
    UtilsSystem() = delete;

    /// A hook for the moments when much has just been let go of. Reference counting leaves it nothing to do.
    static void gc() {}

    static bool isStandalone();
    static bool isDesktop();
    static bool isLocal();
    /// Whether the application was loaded from the web; false until it is on the stage.
    static bool isHttp();
    static bool isDebugger();
    static bool isDebugVersion();

    /// The calls in progress, innermost first, one a line.
    static std::string getCallStack();
    /// Whole years up to today in local time. The new age counts from the birthday itself.
    static int getAge(const CalendarDate& birth);
};

} // namespace glisk
