/*
 * Turns an article element of the shop catalogue into a plain value that no longer needs the XML
 * document. Texts are kept as ids and looked up when title or descript is called, and item
 * descriptions likewise come from the items catalogue on demand.
 */
#include "services/veska/VeskaShopArticle.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "runtime/core/Log.hpp"
#include "services/veska/VeskaCatalogue.hpp"
#include "services/veska/VeskaItemsMgr.hpp"

namespace glisk {

using catalogue::intOf;
using catalogue::textOf;

std::optional<VeskaItemDesc> VeskaShopArticleItem::desc() const
{
    return VeskaItemsMgr::getInstance().getVeskaItemDesc(id);
}

VeskaShopArticle VeskaShopArticle::fromXml(pugi::xml_node element)
{
    VeskaShopArticle article;
    article.id = element.attribute("id").value();
    // The category is the name of the enclosing element, which is also how VeskaShopMgr finds a
    // category's articles.
    article.category = element.parent().name();
    // Only the exact text "true" counts; a missing attribute reads as empty and leaves the article
    // unavailable.
    article.available = std::string_view(element.attribute("available").value()) == "true";
    article.price_cash = intOf(element.child("price_fb"));
    article.price_zots = intOf(element.child("price_zots"));
    article.xp = intOf(element.child("xp"));
    article.titleId = textOf(element.child("IDS_NAME"));
    article.descriptId = textOf(element.child("IDS_DESCRIPT"));
    for (const pugi::xml_node line : catalogue::children(element.child("items")))
        article.items.push_back({textOf(line.child("id")), intOf(line.child("quantity"))});

    const std::string thumb = textOf(element.child("export"));
    if (catalogue::isPlainFileName(thumb))
        article.thumb = thumb;
    else if (!thumb.empty())
        Log::warning("The picture of the article \"{}\" is not a plain file name", article.id);
    return article;
}

LocalisedString VeskaShopArticle::title() const
{
    return ExtendedLocale::loadString(titleId);
}

LocalisedString VeskaShopArticle::descript() const
{
    return ExtendedLocale::loadString(descriptId);
}

} // namespace glisk
