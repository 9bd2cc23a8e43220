/*
 * Picks an article's look from the player's stock; one without items counts as unavailable,
 * because the available label reads its first item.
 */
#include "services/veska/energybag/VeskaEnergyBagItemStates.hpp"

#include "services/veska/VeskaLoader.hpp"
#include "services/veska/VeskaProfile.hpp"

namespace glisk {

std::string_view VeskaEnergyBagItemStates::lookFor(const VeskaShopArticle& article) const
{
    const bool inStock = VeskaLoader::getInstance().profile->hasArticle(article.id, false);
    return inStock && !article.items.empty() ? "available" : "unavailable";
}

} // namespace glisk
