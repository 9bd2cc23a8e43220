/*
 * Registers the C++ types of the shop, the gifts, the energy bag, the ways to earn more and the
 * code gain pop-up with a class scope, under dotted text names. It is one flat run of define()
 * calls, which share nothing but the scope. The last part of each name repeats the C++ type's
 * name, while the part before it is one of two prefixes, with or without "shop".
 */
#include "services/veska/shop/ShopClasses.hpp"

#include "runtime/library/ClassScope.hpp"
#include "services/veska/VeskaCodeGainPopUp.hpp"
#include "services/veska/VeskaCodeGainPopUpInterS.hpp"
#include "services/veska/earnmore/VeskaEarnMoreBtnCode.hpp"
#include "services/veska/earnmore/VeskaEarnMoreBtnGame.hpp"
#include "services/veska/earnmore/VeskaEarnMorePopUp.hpp"
#include "services/veska/earnmore/VeskaEarnMorePopUpInterS.hpp"
#include "services/veska/earnmore/VeskaOffersVideoEnergy.hpp"
#include "services/veska/earnmore/VeskaOffersVideoEnergyInterS.hpp"
#include "services/veska/earnmore/VeskaUnselectHitZone.hpp"
#include "services/veska/energybag/VeskaEnergyBag.hpp"
#include "services/veska/energybag/VeskaEnergyBagInterS.hpp"
#include "services/veska/energybag/VeskaEnergyBagItemLabelAvailable.hpp"
#include "services/veska/energybag/VeskaEnergyBagItemLabelUnavailable.hpp"
#include "services/veska/energybag/VeskaEnergyBagItemStates.hpp"
#include "services/veska/gifts/VeskaGiftItemLabelUnlock.hpp"
#include "services/veska/gifts/VeskaGiftItemLabels.hpp"
#include "services/veska/gifts/VeskaGiftsModule.hpp"
#include "services/veska/gifts/VeskaGiftsModuleInterS.hpp"
#include "services/veska/gifts/VeskaGiftsModuleReception.hpp"
#include "services/veska/gifts/VeskaGiftsModuleReceptionInterS.hpp"
#include "services/veska/gifts/VeskaGiftsModuleReceptionInterSLabelReady.hpp"
#include "services/veska/gifts/VeskaGiftsModuleValidSend.hpp"
#include "services/veska/shop/CashGameSprite.hpp"
#include "services/veska/shop/VeskaShopCash.hpp"
#include "services/veska/shop/VeskaShopCashInterS.hpp"
#include "services/veska/shop/VeskaShopCashLineArticle.hpp"
#include "services/veska/shop/VeskaShopModule.hpp"
#include "services/veska/shop/VeskaShopModuleButtonPrice.hpp"
#include "services/veska/shop/VeskaShopModuleInterS.hpp"
#include "services/veska/shop/VeskaShopModuleItemLabel.hpp"
#include "services/veska/shop/VeskaShopModuleItemLabelLock.hpp"
#include "services/veska/shop/VeskaShopModuleItemLabelUnLock.hpp"
#include "services/veska/shop/VeskaShopModuleItemLabels.hpp"
#include "services/veska/shop/VeskaShopModuleItemLoadingThumb.hpp"
#include "services/veska/shop/VeskaShopModuleSectionBtn.hpp"
#include "services/veska/shop/VeskaShopModuleValidBuy.hpp"
#include "services/veska/shop/VeskaShopModuleValidBuyInterS.hpp"
#include "services/veska/shop/VeskaShopModuleValidBuyState.hpp"
#include "services/veska/shop/VeskaShopNeedCashPopUp.hpp"

namespace glisk {

// A new type needs its header above and a define() here. The compiler does not compare the text
// with the type, so renaming a C++ class leaves its registered name as it was, and a mistyped name
// still builds. Whatever looks a class up by name depends on the exact text, so change these
// strings only together with their users.
void defineShopClasses(ClassScope& scope)
{
    // In alphabetical order.
    scope.define<CashGameSprite>("net.tarvik.veska.shop.CashGameSprite");
    // The order goes by class name alone and ignores the prefix. That is why the shop's
    // CashGameSprite stands first, apart from the other shop classes.
    scope.define<VeskaCodeGainPopUp>("net.tarvik.veska.VeskaCodeGainPopUp");
    scope.define<VeskaCodeGainPopUpInterS>("net.tarvik.veska.VeskaCodeGainPopUpInterS");
    // This type and the next have no header named after them in the list above, so look for them
    // in the header of a related class.
    scope.define<VeskaCodeGainPopUpInterSError>("net.tarvik.veska.VeskaCodeGainPopUpInterSError");
    scope.define<VeskaCodeGainPopUpInterSReady>("net.tarvik.veska.VeskaCodeGainPopUpInterSReady");
    // The registered name does not follow the source folders. The headers of these classes lie in
    // "earnmore", but their names go straight from "veska" to the class.
    scope.define<VeskaEarnMoreBtnCode>("net.tarvik.veska.VeskaEarnMoreBtnCode");
    scope.define<VeskaEarnMoreBtnGame>("net.tarvik.veska.VeskaEarnMoreBtnGame");
    scope.define<VeskaEarnMorePopUp>("net.tarvik.veska.VeskaEarnMorePopUp");
    scope.define<VeskaEarnMorePopUpInterS>("net.tarvik.veska.VeskaEarnMorePopUpInterS");
    // The energy bag's classes likewise carry no "energybag" in their names, although their
    // headers lie in a folder called that.
    scope.define<VeskaEnergyBag>("net.tarvik.veska.VeskaEnergyBag");
    scope.define<VeskaEnergyBagInterS>("net.tarvik.veska.VeskaEnergyBagInterS");
    scope.define<VeskaEnergyBagItemLabel>("net.tarvik.veska.VeskaEnergyBagItemLabel");
    scope.define<VeskaEnergyBagItemLabelAvailable>("net.tarvik.veska.VeskaEnergyBagItemLabelAvailable");
    scope.define<VeskaEnergyBagItemLabelUnavailable>("net.tarvik.veska.VeskaEnergyBagItemLabelUnavailable");
    scope.define<VeskaEnergyBagItemStates>("net.tarvik.veska.VeskaEnergyBagItemStates");
    // VeskaGiftItemLabel and VeskaGiftItemLabels are two types whose names differ by one letter,
    // so take care which one is meant. Capitals sort before small letters here, which puts
    // VeskaGiftItemLabelUnlock between them.
    scope.define<VeskaGiftItemLabel>("net.tarvik.veska.VeskaGiftItemLabel");
    scope.define<VeskaGiftItemLabelUnlock>("net.tarvik.veska.VeskaGiftItemLabelUnlock");
    scope.define<VeskaGiftItemLabels>("net.tarvik.veska.VeskaGiftItemLabels");
    scope.define<VeskaGiftsModule>("net.tarvik.veska.VeskaGiftsModule");
    scope.define<VeskaGiftsModuleInterS>("net.tarvik.veska.VeskaGiftsModuleInterS");
    scope.define<VeskaGiftsModuleReception>("net.tarvik.veska.VeskaGiftsModuleReception");
    scope.define<VeskaGiftsModuleReceptionInterS>("net.tarvik.veska.VeskaGiftsModuleReceptionInterS");
    scope.define<VeskaGiftsModuleReceptionInterSLabelReady>(
        "net.tarvik.veska.VeskaGiftsModuleReceptionInterSLabelReady");
    scope.define<VeskaGiftsModuleValidSend>("net.tarvik.veska.VeskaGiftsModuleValidSend");
    // The view and the state of the sending step are types of their own, registered beside
    // VeskaGiftsModuleValidSend, though no header above is named after either.
    scope.define<VeskaGiftsModuleValidSendInterS>("net.tarvik.veska.VeskaGiftsModuleValidSendInterS");
    scope.define<VeskaGiftsModuleValidSendState>("net.tarvik.veska.VeskaGiftsModuleValidSendState");
    scope.define<VeskaOffersVideoEnergy>("net.tarvik.veska.VeskaOffersVideoEnergy");
    scope.define<VeskaOffersVideoEnergyInterS>("net.tarvik.veska.VeskaOffersVideoEnergyInterS");
    // From here to VeskaShopNeedCashPopUp the names have the longer prefix, with "shop" in it. A
    // class whose name begins with VeskaShop belongs to this run and takes that prefix.
    scope.define<VeskaShopCash>("net.tarvik.veska.shop.VeskaShopCash");
    scope.define<VeskaShopCashInterS>("net.tarvik.veska.shop.VeskaShopCashInterS");
    scope.define<VeskaShopCashLineArticle>("net.tarvik.veska.shop.VeskaShopCashLineArticle");
    scope.define<VeskaShopModule>("net.tarvik.veska.shop.VeskaShopModule");
    scope.define<VeskaShopModuleButtonPrice>("net.tarvik.veska.shop.VeskaShopModuleButtonPrice");
    scope.define<VeskaShopModuleInterS>("net.tarvik.veska.shop.VeskaShopModuleInterS");
    scope.define<VeskaShopModuleItemLabel>("net.tarvik.veska.shop.VeskaShopModuleItemLabel");
    scope.define<VeskaShopModuleItemLabelLock>("net.tarvik.veska.shop.VeskaShopModuleItemLabelLock");
    // "UnLock" has a capital L here, unlike "Unlock" in VeskaGiftItemLabelUnlock. Both spellings
    // are part of the registered names and have to stay as they are.
    scope.define<VeskaShopModuleItemLabelUnLock>("net.tarvik.veska.shop.VeskaShopModuleItemLabelUnLock");
    scope.define<VeskaShopModuleItemLabels>("net.tarvik.veska.shop.VeskaShopModuleItemLabels");
    scope.define<VeskaShopModuleItemLoadingThumb>("net.tarvik.veska.shop.VeskaShopModuleItemLoadingThumb");
    scope.define<VeskaShopModuleSectionBtn>("net.tarvik.veska.shop.VeskaShopModuleSectionBtn");
    scope.define<VeskaShopModuleValidBuy>("net.tarvik.veska.shop.VeskaShopModuleValidBuy");
    scope.define<VeskaShopModuleValidBuyInterS>("net.tarvik.veska.shop.VeskaShopModuleValidBuyInterS");
    scope.define<VeskaShopModuleValidBuyState>("net.tarvik.veska.shop.VeskaShopModuleValidBuyState");
    scope.define<VeskaShopNeedCashPopUp>("net.tarvik.veska.shop.VeskaShopNeedCashPopUp");
    // Back to the shorter prefix: this class comes from the "earnmore" folder and stands last only
    // because of the alphabet.
    scope.define<VeskaUnselectHitZone>("net.tarvik.veska.VeskaUnselectHitZone");
}

} // namespace glisk
