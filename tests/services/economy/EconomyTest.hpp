#pragma once

#include "framework/system/Config.hpp"
#include "runtime/io/Transfers.hpp"
#include "services/veska/events/VeskaLoaderEvent.hpp"
#include "support/RuntimeTest.hpp"

namespace glisk {

/// Gives the economy its description files from the data folder.
class EconomyTest : public RuntimeTest
{
protected:
    static constexpr const char* ITEMS = R"(<items>
        <energy><item id="drink"><effects><effect><type>add</type><value>0.25</value></effect></effects></item>
                <item id="empty_can"/></energy>
        <extras><item id="pass"><effects><effect><type>own</type><value>board_</value></effect></effects></item>
                <item id="board_red"><upgrade>0</upgrade></item><item id="board_blue"/><item id="board_lost"/>
        </extras></items>)";

    void prepare() override { runtime().state<Transfers>().allowFolder(dataDir.path()); }

    /// Writes a file and names it in the setting.
    void publish(const std::string& setting, const std::string& text)
    {
        dataDir.write(setting + ".xml", text);
        Config::set(setting, dataDir.path() + "/" + setting + ".xml");
    }

    /// Runs `start` and a few frames, in which the event must come exactly once.
    void expectOnce(EventDispatcher& source, EventType type, const std::function<void()>& start)
    {
        int count = 0;
        const Listener listener{nullptr, [&count] { ++count; }};
        source.addEventListener(type, listener);
        start();
        step(8);
        source.removeEventListener(type, listener);
        EXPECT_EQ(count, 1) << type;
    }
};

} // namespace glisk
