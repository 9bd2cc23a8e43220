#pragma once

namespace glisk {

class ClassScope;

/// Registers the screens of the shop, the cash packs, the energy bag, the offers and the gifts.
void defineShopClasses(ClassScope& scope);

} // namespace glisk
