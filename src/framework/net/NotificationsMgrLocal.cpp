// The local notifications of NotificationsMgr.

#include "framework/net/NotificationsMgr.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/outside/Notifications.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "runtime/time/Clock.hpp"

#include <pugixml.hpp>

#include <ctime>

namespace glisk {
namespace {

LocalNotifications* localService()
{
    return runtime().outside().find<LocalNotifications>();
}

std::optional<std::tm> parseClockTime(const std::string& written)
{
    // Six formats are tried. "12/31/2026 23:59" fails the one with seconds and fits the next,
    // which leaves the seconds at 0.
    for (const std::string day : {"%m/%d/%Y", "%Y-%m-%d"}) {
        for (const char* time : {" %H:%M:%S", " %H:%M", ""}) {
            // Fresh for each try, since a format that fails halfway may have filled some of the
            // fields.
            std::tm fields{};
            const char* rest = ::strptime(written.c_str(), (day + time).c_str(), &fields);
            // strptime() stops where its format ends, so the rest must be blank; otherwise the
            // date-only format would accept any text after the day and lose it.
            if (rest && text::trim(rest).empty())
                return fields;
        }
    }
    return std::nullopt;
}

/// Milliseconds since 1970.
std::optional<std::int64_t> parseDate(const std::string& written, bool isUtc)
{
    auto fields = parseClockTime(written);
    if (!fields)
        return std::nullopt;
    // Kept before the conversion, which normalizes the fields in place: "02/30/2026" becomes March
    // 2, and 2 differs from 30, so the date is refused.
    const int day = fields->tm_mday;
    // A negative value lets mktime() find out whether summer time applies; the 0 from the empty
    // fields would claim standard time and shift summer dates by an hour.
    fields->tm_isdst = -1;
    const std::int64_t seconds = isUtc ? ::timegm(&*fields) : std::mktime(&*fields);
    // A day that its month does not have has rolled over.
    return fields->tm_mday == day ? std::optional(seconds * 1000) : std::nullopt;
}

void onLocalNews(const LocalNotificationNews& news)
{
    const bool isChosen = news.kind == LocalNotificationNews::Kind::Chosen;
    Log::trace("NotificationsMgr: notification {} {}: {}", news.id, isChosen ? "chosen" : "shown", news.data);
    try {
        // A notification that was merely shown stays; one that the user chose is removed.
        if (isChosen)
            localService()->cancel(news.id);
    } catch (const Error&) {
        // The device may have removed it already.
    }
}

} // namespace

bool NotificationsMgr::isLocalSupported() const
{
    return localService() != nullptr;
}

void NotificationsMgr::startLocal()
{
    if (!isLocalSupported())
        return;
    localService()->listen(onLocalNews);
    // Runs within init(), so notifications have to be scheduled after it, or they are cancelled
    // here.
    localService()->cancelAll();
}

void NotificationsMgr::scheduleLocalNotification(std::int64_t date, int id, const std::string& ticker,
                                                 const std::string& title, const std::string& message,
                                                 const std::string& data)
{
    if (!isLocalSupported())
        return;
    // The service takes a delay in seconds: a date 90,000 milliseconds ahead gives 90. A date in
    // the past gives a negative delay, which is passed on as it is.
    const int delay = toInt(static_cast<double>(date - runtime().clock().epochMillis()) / 1000);
    try {
        localService()->post(
            {.id = id, .tickerText = ticker, .title = title, .body = message, .delay = delay, .data = data});
        // An Error is logged and goes no further, so parseXML() carries on with its next entry.
        Log::trace("NotificationsMgr::scheduleLocalNotification: local notification {} scheduled", id);
    } catch (const Error& error) {
        Log::trace("Error NotificationsMgr::scheduleLocalNotification: {}", error.what());
    }
}

void NotificationsMgr::parseXML(const pugi::xml_node& description)
{
    // A null node has an empty name in pugixml and is ignored here as well.
    if (std::string_view(description.name()) != "notifications")
        return;
    for (const pugi::xml_node node : description.children("notification")) {
        const int id = toInt(parseNumber(node.child_value("id")));
        // child_value() gives an empty text for a missing child, never null, so its first
        // character can be read. When both dates are present, dateUTC wins.
        const bool isUtc = *node.child_value("dateUTC") != '\0';
        const std::string written = node.child_value(isUtc ? "dateUTC" : "date");
        // An entry with a missing or unreadable date is logged and left out, while the others are
        // still scheduled.
        if (written.empty())
            Log::trace("Error NotificationsMgr::parseXML: date not provided for notification {}", id);
        else if (const auto date = parseDate(written, isUtc))
            scheduleLocalNotification(*date, id, node.child_value("ticker"), node.child_value("title"),
                                      node.child_value("message"), node.child_value("datas"));
        else
            Log::trace("Error NotificationsMgr::parseXML: invalid date for notification {}", id);
    }
}

void NotificationsMgr::cancelNotification(int id)
{
    if (!isLocalSupported())
        return;
    // Unlike in scheduleLocalNotification(), an Error from the service is not caught here and
    // reaches the caller.
    localService()->cancel(id);
    Log::trace("NotificationsMgr::cancelNotifications: notification {} canceled", id);
}

void NotificationsMgr::cancelNotifications()
{
    if (!isLocalSupported())
        return;
    localService()->cancelAll();
    Log::trace("NotificationsMgr::cancelNotifications: notifications canceled");
}

void NotificationsMgr::removeBadge()
{
    if (isLocalSupported())
        localService()->setBadgeNumber(0);
}

} // namespace glisk
