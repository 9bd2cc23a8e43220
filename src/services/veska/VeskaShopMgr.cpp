/*
 * Loads the shop in sequence, from catalogue to gifts, library and string table, and then answers
 * queries from the two XML documents it keeps. Each stage starts the next from its callback, and
 * the early exits go through announceReady like the normal end, so listeners hear SHOP_READY after
 * a failed load too. Queries build new articles from the XML at each call, so callers own what
 * they get.
 */
#include "services/veska/VeskaShopMgr.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "runtime/core/Log.hpp"
#include "services/veska/VeskaCatalogue.hpp"
#include "services/veska/events/VeskaLoaderEvent.hpp"

namespace glisk {

using catalogue::rootOf;

void VeskaShopMgr::initialize()
{
    catalogue::load("shopDatas", guarded(this, &VeskaShopMgr::onShopLoaded));
}

void VeskaShopMgr::onShopLoaded(Ref<XmlDocument> shop)
{
    m_shop = std::move(shop);
    // Without a catalogue the gifts, the library and the strings are skipped. A missing gifts
    // file, in contrast, does not stop the chain.
    if (m_shop)
        catalogue::load("giftsDatas", guarded(this, &VeskaShopMgr::onGiftsLoaded));
    else
        announceReady();
}

void VeskaShopMgr::onGiftsLoaded(Ref<XmlDocument> gifts)
{
    m_gifts = std::move(gifts);
    const std::string library = Config::get("shopUrl").toString();
    if (library.empty())
        return announceReady();

    // The articles still need their names when the library fails.
    const auto loader = make<VornLoader>();
    loader->addDisplayFile(library, {}, "NO-CACHE");
    loader->addEventListener(VornLoaderEvent::COMPLETE, {this, &VeskaShopMgr::loadStrings});
    loader->addEventListener(VornLoaderEvent::ERROR, {this, &VeskaShopMgr::loadStrings});
    loader->load();
}

void VeskaShopMgr::loadStrings()
{
    const std::string table = Config::get("shopLang").toString();
    if (!catalogue::isPlainFileName(table)) {
        Log::warning("The setting \"shopLang\" is not the plain name of a string table");
        return announceReady();
    }
    const auto locale = ExtendedLocale::createInstance();
    locale->addEventListener(Event::COMPLETE, {this, &VeskaShopMgr::onStringsLoaded});
    locale->setLoadingTagPath("pathShopLang");
    locale->loadFromCode({table});
}

void VeskaShopMgr::onStringsLoaded()
{
    // The listener is dropped so that a later load of strings does not send SHOP_READY again. This
    // relies on createInstance giving the same object here as in loadStrings.
    ExtendedLocale::createInstance()->removeEventListener(Event::COMPLETE,
                                                          {this, &VeskaShopMgr::onStringsLoaded});
    announceReady();
}

void VeskaShopMgr::announceReady()
{
    dispatchEvent(VeskaLoaderEvent(VeskaLoaderEvent::SHOP_READY));
}

std::optional<VeskaShopArticle> VeskaShopMgr::getVeskaShopArticle(std::string_view id) const
{
    const pugi::xml_node article = catalogue::findById(rootOf(m_shop), "article", id);
    // A null node tests false, so an unknown id gives an empty optional.
    return article ? std::optional(VeskaShopArticle::fromXml(article)) : std::nullopt;
}

std::vector<std::optional<VeskaShopArticle>>
VeskaShopMgr::getVeskaShopArticlesByIds(const std::vector<std::string>& ids) const
{
    // Keeps the order and length of the ids: for three ids of which the second is unknown, the
    // second entry is empty and the third stays in its place.
    std::vector<std::optional<VeskaShopArticle>> articles;
    articles.reserve(ids.size());
    for (const std::string& id : ids)
        articles.push_back(getVeskaShopArticle(id));
    return articles;
}

std::vector<VeskaShopArticle> VeskaShopMgr::getVeskaShopArticlesByCategory(const std::string& category) const
{
    std::vector<VeskaShopArticle> articles;
    // An unknown category gives a null node without children, and so an empty list.
    for (const pugi::xml_node element : rootOf(m_shop).child(category.c_str()).children("article"))
        if (VeskaShopArticle article = VeskaShopArticle::fromXml(element); article.available)
            articles.push_back(std::move(article));
    return articles;
}

std::vector<VeskaShopCategoriesDatas> VeskaShopMgr::getVeskaShopCategories() const
{
    std::vector<VeskaShopCategoriesDatas> categories;
    for (const pugi::xml_node element : catalogue::children(rootOf(m_shop)))
        categories.push_back(VeskaShopCategoriesDatas::fromXml(element));
    return categories;
}

std::string VeskaShopMgr::getCategoryName(const std::string& category) const
{
    return VeskaShopCategoriesDatas::fromXml(rootOf(m_shop).child(category.c_str())).title;
}

VeskaGiftsModuleDatas VeskaShopMgr::getVeskaGiftsModuleDatas() const
{
    VeskaGiftsModuleDatas datas;
    // The gifts file supplies only ids; the contents come from the shop catalogue. That lookup
    // ignores availability, so a gift can be an article that its category's tab does not list.
    for (const pugi::xml_node gift : rootOf(m_gifts).children("gift")) {
        const char* id = gift.attribute("id").value();
        if (auto article = getVeskaShopArticle(id))
            datas.gifts.push_back(std::move(*article));
        else
            Log::warning("The gift \"{}\" is not in the shop catalogue", id);
    }
    return datas;
}

} // namespace glisk
