#pragma once

#include "app/BrowserTest.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/events/InputEvents.hpp"
#include "runtime/input/Input.hpp"
#include "services/veska/VeskaShopMgr.hpp"

#include <gmock/gmock.h>

namespace glisk {

/// Steps through the browser edition's shop, offers and gifts.
class SectionsTest : public BrowserTest
{
protected:
    static constexpr const char* SHOP = "VeskaShopModuleInstance";
    static constexpr const char* CASH = "VeskaShopCashInstance";
    static constexpr const char* EARN_MORE = "VeskaEarnMorePopUpInstance";
    static constexpr const char* GIFTS = "VeskaGiftsModuleInstance";
    static constexpr const char* BAG = "VeskaEnergyBagInstance";
    static constexpr const char* VIDEO = "VeskaOffersVideoEnergyInstance";

    static int stock(const std::string& item) { return profile().getStockItem(item).nb; }
    static std::string callLog() { return text::join(takeCalls(), "\n"); }

    /// Waits for the look "ready" or "error" of the waiting pop-up, presses its OK and answers what it said.
    std::string dismiss(const std::string& look)
    {
        waitFor("states/" + look, LONG_WAIT);
        EXPECT_TRUE(isBannerLocked());
        const std::string said = textOf("states");
        click("states/btnOk");
        waitUntilGone("closeS");
        return said;
    }

    /// Closes the waiting pop-up without waiting for its outcome.
    void giveUp()
    {
        waitFor("states/loading");
        click("btnClose");
        waitUntilGone("closeS");
    }

    void leave(const char* section)
    {
        click("btnClose");
        waitUntilGone(section);
        EXPECT_FALSE(isBannerLocked());
    }

    void typeCode(std::string_view code)
    {
        click("txtCode");
        runtime().input().type(code);
    }

    static void pressEnter()
    {
        runtime().input().keyDown(KeyboardEvent::ENTER);
        runtime().input().keyUp(KeyboardEvent::ENTER);
    }

    /// Has the catalogue of that setting read as `xml` when its manager is next initialized.
    static void publish(const std::string& setting, const std::string& xml)
    {
        Config::set(setting, setting + ".xml");
        VornLoader::setContent(VornLoader::getIdUrl(setting + ".xml"), xml, true);
    }

    /// With a new manager, since the start-up still listens to the first.
    void replaceShop(const std::string& xml)
    {
        publish("shopDatas", xml);
        veska().shopMgr = make<VeskaShopMgr>();
        veska().shopMgr->initialize();
        step(5);
    }
};

} // namespace glisk
