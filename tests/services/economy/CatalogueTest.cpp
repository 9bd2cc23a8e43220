/*
 * Checks the shop, currency and item catalogues that are read from XML files: what lookups return,
 * how prices are worked out, and what is left when a source is missing or broken. A test publishes
 * its texts first, because the managers find their files through the settings. It then starts a
 * manager inside expectOnce(), which listens before the start and runs the frames in which the
 * ready event must come. Shops and currencies get a new manager for each load, while items are
 * loaded into one shared instance.
 */
#include "services/economy/EconomyTest.hpp"
#include "services/veska/CurrencyMgr.hpp"
#include "services/veska/VeskaItemsMgr.hpp"
#include "services/veska/VeskaShopMgr.hpp"

#include <gmock/gmock.h>

namespace glisk {
namespace {

using testing::ElementsAre;
using testing::Field;

class CatalogueTest : public EconomyTest
{
protected:
    Ref<VeskaShopMgr> loadShop()
    {
        const auto shop = make<VeskaShopMgr>();
        expectOnce(*shop, VeskaLoaderEvent::SHOP_READY, [&] { shop->initialize(); });
        return shop;
    }

    Ref<CurrencyMgr> loadCurrencies(const CurrencyUserDatas& user)
    {
        const auto currencies = make<CurrencyMgr>();
        expectOnce(*currencies, VeskaLoaderEvent::CURRENCY_READY, [&] { currencies->initialize(user); });
        return currencies;
    }

    void publishCurrencies(const std::string& rows)
    {
        // The two bands are listed from high to low: from 500 units on the factor is 0.5, and from
        // 100 on it is 1.
        publish("currenciesDatas", R"(<c><packs><pack><min>500</min><sales_back>0.5</sales_back></pack>
            <pack><min>100</min><sales_back>1</sales_back></pack></packs><exchange>)" +
                                       rows + "</exchange></c>");
    }
};

TEST_F(CatalogueTest, TabsListAvailableArticlesAndLookupsFindAll)
{
    // Two articles share the id "cap". The lookup by id below gives the one that comes first, with
    // the price 3 and not 99.
    publish("shopDatas", R"(<shop><gear available="true">
        <article id="cap" available="true"><price_fb>3</price_fb><export>cap.png</export>
          <items><item><id>cap</id><quantity>2</quantity></item></items></article>
        <article id="hidden"><price_zots>cheap</price_zots></article></gear>
        <cash><article id="cap"><price_fb>99</price_fb></article></cash></shop>)");
    publish("giftsDatas", R"(<gifts><gift id="hidden"/><gift id="unknown"/><gift id="cap"/></gifts>)");
    const auto shop = loadShop();

    const auto id = [](const char* wanted) { return Field(&VeskaShopArticle::id, wanted); };
    EXPECT_THAT(shop->getVeskaShopArticlesByCategory("gear"), ElementsAre(id("cap")));
    // Gifts keep the order of their file. An id without an article is dropped, but an article that
    // is not available still counts.
    EXPECT_THAT(shop->getVeskaGiftsModuleDatas().gifts, ElementsAre(id("hidden"), id("cap")));
    // Results line up with the ids asked for, so an unknown id leaves an empty place and does not
    // shorten the list.
    const auto found = shop->getVeskaShopArticlesByIds({"cap", "unknown", "hidden"});
    ASSERT_TRUE(found.size() == 3 && found[0] && !found[1] && found[2]);
    EXPECT_EQ(std::tuple(found[0]->category, found[0]->price_cash, found[0]->price_zots, found[0]->thumb),
              std::tuple("gear", 3, 0, "cap.png"));
    EXPECT_EQ(found[0]->items.at(0).quantity, 2);
    // The price "cheap" is not a number and reads as 0.
    EXPECT_EQ(found[2]->price_zots, 0);

    const auto categories = shop->getVeskaShopCategories();
    ASSERT_EQ(categories.size(), 2U);
    EXPECT_TRUE(categories[0].available && !categories[0].hardShop());
    // A category without the mark is listed all the same, but as not available.
    EXPECT_TRUE(!categories[1].available && categories[1].hardShop());
}

TEST_F(CatalogueTest, ANameFromOutsideCannotLeaveItsFolder)
{
    for (const std::string name :
         {"../up.png", "a/b.png", "..", "https://else.example/a.png", "%2e%2e%2fa", "a\\b"}) {
        publish("shopDatas", "<s><c><article id='a'><export>" + name + "</export></article></c></s>");
        // Only the picture name is dropped. The article itself must still load, or value() would
        // throw.
        EXPECT_EQ(loadShop()->getVeskaShopArticle("a").value().thumb, "") << name;
    }

    dataDir.write("shop.symbols", "<library/>");
    Config::set("shopUrl", dataDir.path() + "/shop.symbols");
    Config::set("shopLang", "../../secret");
    loadShop();
    EXPECT_TRUE(log.contains("\"shopLang\" is not the plain name"));
}

TEST_F(CatalogueTest, OneThatIsUnsetMissingOrMalformedIsEmptyAndStillReady)
{
    // Runs once for each kind of failure. The ready event must come exactly once even then, so
    // that whoever waits for it can go on.
    const auto expectAllEmpty = [this] {
        EXPECT_TRUE(loadShop()->getVeskaShopCategories().empty());
        EXPECT_EQ(loadCurrencies({})->getPrice(100), std::nullopt);
        VeskaItemsMgr& items = VeskaItemsMgr::getInstance();
        expectOnce(items, VeskaLoaderEvent::ITEMS_READY, [&] { items.initialize(); });
        EXPECT_TRUE(items.searchItemsIds("").empty());
    };
    const auto settings = {"shopDatas", "currenciesDatas", "itemsDatas"};
    expectAllEmpty();

    for (const char* setting : settings)
        Config::set(setting, dataDir.path() + "/missing.xml");
    expectAllEmpty();
    EXPECT_TRUE(log.contains("\"itemsDatas\" cannot be loaded"));

    // The item is never closed, so the file is found but cannot be parsed.
    for (const char* setting : settings)
        publish(setting, "<a><item id='x'></a>");
    expectAllEmpty();
    EXPECT_TRUE(log.contains("\"itemsDatas\" cannot be read"));
}

TEST_F(CatalogueTest, ItemsTakeTheirCategoryAndUpgradeZeroCounts)
{
    publish("itemsDatas", ITEMS);
    VeskaItemsMgr& items = VeskaItemsMgr::getInstance();
    expectOnce(items, VeskaLoaderEvent::ITEMS_READY, [&] { items.initialize(); });

    // The type comes from the element around the item, here <energy>.
    EXPECT_EQ(items.getVeskaItemDesc("drink").value().type, "energy");
    // The upgrade of board_red is 0: what counts is that the element is there, not its value.
    EXPECT_TRUE(items.getVeskaItemDesc("board_red").value().hasUpgrade());
    EXPECT_FALSE(items.getVeskaItemDesc("board_blue").value().hasUpgrade());
    EXPECT_FALSE(items.getVeskaItemDesc("board"));
    // The search matches part of an id, while the lookup above needs the whole of it.
    EXPECT_THAT(items.searchItemsIds("_b"), ElementsAre("board_blue"));
    EXPECT_EQ(items.getItemDescsByCategory("extras").size(), 4U);
}

TEST_F(CatalogueTest, TheUnitPriceIsCutToHundredthsInItsBand)
{
    publishCurrencies("<currency><id>USD</id><value>0.29</value></currency>");
    const auto dollars = loadCurrencies({});
    // In floating point 0.29 * 100 falls just short of 29, so the unit price is cut to 0.28 and
    // 100 units cost 28. At 500 the unit price is 0.29 * 0.5 = 0.145, cut to 0.14, which makes 70.
    // An amount of 10 lies below both bands and is still priced at 0.28.
    EXPECT_EQ(dollars->getPriceNumber(100), 28);
    EXPECT_EQ(dollars->getPriceNumber(500), 70);
    EXPECT_EQ(dollars->getPriceNumber(10), 2.8);

    // There is no row for JPY, so the number stays the 28 of the USD row, and only the text is
    // converted, to 2800.
    const auto yen = loadCurrencies({"JPY", 0.01, 100, 1, "."});
    EXPECT_EQ(yen->getPriceNumber(100), 28);
    EXPECT_EQ(yen->getPrice(100), "2800 JPY");

    publishCurrencies("<currency><id>EUR</id><value>0.1</value></currency>");
    // With neither a JPY nor a USD row there is nothing to convert from, and so no price.
    EXPECT_EQ(loadCurrencies({"JPY", 0.01, 100, 1, "."})->getPrice(100), std::nullopt);
}

TEST(CurrencyUserDatasTest, WritesPrices)
{
    // The offset decides the decimals: 100 writes two, 10 writes one and 1 writes none. At offset
    // 1 a price of 4.5 is rounded up to 5.
    const std::tuple<const char*, double, const char*, double, const char*> cases[] = {
        {"USD", 100, ".", 4.99, "$4.99 USD"}, {"EUR", 100, ",", 12.5, "€12,50 EUR"},
        {"USD", 1, ".", 4.5, "$5 USD"},       {"USD", 100, ".", 0.05, "$0.05 USD"},
        {"GBP", 10, ".", 0, "£0.0 GBP"},      {"JPY", 1, ".", 450, "450 JPY"}};
    for (const auto& [currency, offset, separator, price, text] : cases)
        EXPECT_EQ(CurrencyUserDatas(currency, 1, 7, offset, separator).convertPrice(price, false), text);
}

} // namespace
} // namespace glisk
