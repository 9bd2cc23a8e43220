/*
 * Fills the cards of the medals panel from a medal and releases them again. The base class sets
 * the texts and the picture; the locked card adds reward and progress, the won card a share
 * button. initialize must run before a click can be handled, because onPublish uses the medal
 * stored there.
 */
#include "services/veska/achievements/VeskaGUIAchievementPanelInfos.hpp"

#include "framework/text/ExtendedTextField.hpp"
#include "runtime/display/Bitmap.hpp"
#include "services/veska/VeskaLoader.hpp"
#include "services/veska/achievements/MetasMgr.hpp"

namespace glisk {

void VeskaGUIAchievementPanelInfos::initialize(const Ref<VeskaAchievement>& achievement)
{
    m_achievement = achievement;
    ExtendedTextField::setTextToSprite(*txtTitle, achievement->title());
    ExtendedTextField::setTextToSprite(*txtDescript, achievement->description());
    // A card that is filled again would otherwise stack the new picture on the old one. With no
    // registered picture the holder stays empty.
    mcPic->removeChildren();
    if (const auto picture = achievement->getPicture())
        mcPic->addChild(picture);
}

void VeskaGUIAchievementPanelInfos::destroy()
{
    ExtendedTextField::recursiveDestroy(*this);
    m_achievement = nullptr;
}

void VeskaGUIAchievementLockedPanelInfos::initialize(const Ref<VeskaAchievement>& achievement)
{
    VeskaGUIAchievementPanelInfos::initialize(achievement);
    const VeskaLoader& veska = VeskaLoader::getInstance();

    mcZotsBanner->setVisible(veska.useZots());
    if (veska.useZots())
        ExtendedTextField::setTextToSprite(*mcZotsBanner->get<Sprite>("zotsTxt"), achievement->zots());

    meter->setVisible(achievement->isProgress());
    txtCompletion->setVisible(achievement->isProgress());
    if (achievement->isProgress()) {
        // Between 0 and 100, so 64 shows as "64%" and scales the bar to 0.64.
        const int completion = veska.metasMgr->getCompletion(achievement->id());
        ExtendedTextField::setTextToSprite(*txtCompletion, std::to_string(completion) + "%");
        meter->get("bar")->setScaleX(completion / 100.0);
    }
}

void VeskaGUIAchievementWonPanelInfos::initialize(const Ref<VeskaAchievement>& achievement)
{
    VeskaGUIAchievementPanelInfos::initialize(achievement);
    // The click handler is attached in the FB application alone; elsewhere the button is hidden.
    if (VeskaLoader::getInstance().isFBApp())
        btnPublish->addEventListener(MouseEvent::CLICK, {this, &VeskaGUIAchievementWonPanelInfos::onPublish});
    else
        btnPublish->setVisible(false);
}

void VeskaGUIAchievementWonPanelInfos::destroy()
{
    // The listener goes before the base class clears the medal, which onPublish reads without a
    // null test.
    if (btnPublish)
        btnPublish->removeEventListener(MouseEvent::CLICK,
                                        {this, &VeskaGUIAchievementWonPanelInfos::onPublish});
    VeskaGUIAchievementPanelInfos::destroy();
}

void VeskaGUIAchievementWonPanelInfos::onPublish()
{
    VeskaLoader::getInstance().addFacebookPostDialog(*m_achievement->attachement());
}

} // namespace glisk
