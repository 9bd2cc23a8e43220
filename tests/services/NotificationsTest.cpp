#include "framework/gui/GUIDispatcher.hpp"
#include "framework/net/NotificationsMgr.hpp"
#include "framework/net/RemoteClientEvent.hpp"
#include "framework/system/Config.hpp"
#include "local/StandIn.hpp"
#include "local/StandIns.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "runtime/outside/OutsideServices.hpp"
#include "support/RuntimeTest.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::ElementsAre;

// The limit is given in milliseconds but the tests advance by frames, so it is converted once
// here.
constexpr int LIMIT_FRAMES = NotificationsMgr::REGISTRATION_LIMIT_MILLIS / Runtime::FRAME_MILLIS;

/// Puts the process in another time zone for as long as it lives.
class TimeZone
{
public:
    explicit TimeZone(const char* zone)
    {
        // The value is copied because setenv may overwrite the text that getenv points to.
        if (const char* former = std::getenv("TZ"))
            m_former = former;
        ::setenv("TZ", zone, 1);
    }
    ~TimeZone() { m_former ? ::setenv("TZ", m_former->c_str(), 1) : ::unsetenv("TZ"); }

private:
    // Empty when TZ was not set at all, in which case the destructor removes the variable instead
    // of setting it to an empty text.
    std::optional<std::string> m_former;
};

class NotificationsTest : public RuntimeTest
{
protected:
    void prepare() override
    {
        provideStandIns("Ada");
        Config::set("gateway", "https://gateway.glisk.example/amf");
        Config::set("source", "android");
        // The table of cases relies on this: heard has to be empty again after each restart().
        heard.clear();
    }

    static NotificationsMgr& manager() { return NotificationsMgr::getInstance(); }
    static Conducts& conducts() { return runtime().state<Conducts>(); }

    void init(bool forced = false)
    {
        manager().init([this] { heard += "success "; }, [this] { heard += "failure "; }, forced,
                       "RegisterDevice");
    }

    // Each call is written as service, dot, call and its arguments in JSON, such as
    // push.setBadgeNumber[1]. Taking the calls empties the record, so the next check sees only
    // newer ones.
    static std::vector<std::string> takeCalls()
    {
        std::vector<std::string> calls;
        for (const OutsideCall& call : runtime().outside().takeCalls())
            calls.push_back(call.service + "." + call.call + json::encode(call.args));
        return calls;
    }

    std::string heard;
};

TEST_F(NotificationsTest, RegistersAndReportsTheToken)
{
    init();
    EXPECT_FALSE(manager().regId());
    step(LIMIT_FRAMES + 1);
    EXPECT_EQ(heard, "success ");
    // The order is part of the check: old notices and the badge come first, then the phone's own
    // registration, and the server is told last.
    EXPECT_THAT(
        takeCalls(),
        ElementsAre("notifications.cancelAll[]", "push.setBadgeNumber[1]", "push.setBadgeNumber[0]",
                    R"(push.register[""])",
                    R"x(server.RegisterDevice[{"uid":"(withheld)","os":"android","version":"0.0.0"}])x"));
    EXPECT_TRUE(log.contains("NotificationsMgr::onRemoteRegisteringSuccess"));
    EXPECT_FALSE(log.contains(manager().regId().value()));

    manager().unregisterDevice();
    step();
    EXPECT_FALSE(manager().regId());
}

TEST_F(NotificationsTest, EndsInOneCallbackWhateverGoesWrong)
{
    struct Case
    {
        DeviceKind device;
        bool forced;
        const char* service;
        // An empty call name sets the conduct of the whole service.
        const char* call;
        Conduct conduct;
        const char* atOnce;
        const char* inTheEnd;
    };
    // Forcing gets past a refused areEnabled on iOS but does not help a desktop. Once
    // push.register has worked, trouble with the server still ends in success; a silent server
    // only adds the FAILED event on the bus.
    const Case cases[] = {
        {DeviceKind::Desktop, true, "push", "", Conduct::Answer, "failure ", "failure "},
        {DeviceKind::Ios, false, "push", "areEnabled", Conduct::Refuse, "failure ", "failure "},
        {DeviceKind::Ios, true, "push", "areEnabled", Conduct::Refuse, "", "success "},
        {DeviceKind::Android, false, "notifications", "", Conduct::Fail, "failure ", "failure "},
        {DeviceKind::Android, false, "push", "register", Conduct::Fail, "", "failure "},
        {DeviceKind::Android, false, "server", "", Conduct::Fail, "", "success "},
        {DeviceKind::Android, false, "server", "", Conduct::Silent, "", "success bus "},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(&each - cases);
        // The device is chosen before restart(), the listener and the conduct after it, so that
        // they belong to the run that init() uses.
        settings.device = DeviceFacts::of(each.device);
        restart();
        GUIDispatcher::getInstance().addEventListener(RemoteClientEvent::FAILED,
                                                      {nullptr, [this] { heard += "bus "; }});
        conducts().set(each.service, each.call, each.conduct);
        init(each.forced);
        EXPECT_EQ(heard, each.atOnce);
        step(LIMIT_FRAMES + 5);
        EXPECT_EQ(heard, each.inTheEnd);
    }
}

TEST_F(NotificationsTest, ASuccessAfterTheTimeLimitStillCounts)
{
    conducts().set("push", "register", Conduct::Silent);
    init();
    step(LIMIT_FRAMES - 1);
    EXPECT_EQ(heard, "");
    step();
    EXPECT_EQ(heard, "failure ");

    conducts().set("push", "register", Conduct::Answer);
    // No callbacks are passed here, so the late success reaches those given to init(). They must
    // therefore stay in place after the failure has been reported.
    manager().registerDevice();
    step();
    EXPECT_EQ(heard, "failure success ");
    EXPECT_TRUE(manager().isRegistered());
}

TEST_F(NotificationsTest, SchedulesADescriptionAndSkipsBadDates)
{
    // In this notation the sign counts westward, so AAA-1 is ahead of UTC and local time is 13:00.
    const TimeZone oneHourAheadOfUtc("AAA-1");
    // It is noon UTC on 15 January 2026.
    const auto description = XmlDocument::parse(R"(<notifications>
        <notification><id>1</id></notification>
        <notification><id>2</id><date>02/30/2026</date></notification>
        <notification><id>3</id><date>01/15/2026 14:00:30</date><ticker>a</ticker><title>b</title>
            <message>c</message><datas>d</datas></notification>
        <notification><date>soon</date><dateUTC>2026-01-15 14:00</dateUTC></notification>
    </notifications>)");
    manager().parseXML(description->root());
    // The plain date is local: from 13:00 to 14:00:30 is 3630 seconds. The other is in UTC: from
    // 12:00 to 14:00 is 7200 seconds. It also shows that dateUTC makes up for an unreadable date
    // and that a missing id becomes 0. 30 February is refused, not rolled over into March.
    EXPECT_THAT(takeCalls(), ElementsAre(R"(notifications.post[3,3630,"a","b","c","d"])",
                                         R"(notifications.post[0,7200,"","","",""])"));
    EXPECT_TRUE(log.contains("date not provided for notification 1"));
    EXPECT_TRUE(log.contains("invalid date for notification 2"));

    // Under a root of another name the same children must post nothing.
    description->root().set_name("reminders");
    manager().parseXML(description->root());
    EXPECT_THAT(takeCalls(), ElementsAre());
}

} // namespace
} // namespace glisk
