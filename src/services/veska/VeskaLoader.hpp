#pragma once

#include "runtime/events/EventDispatcher.hpp"
#include "services/veska/VeskaSettings.hpp"
#include "services/veska/events/VeskaLoaderEvent.hpp"

namespace glisk {

class Bitmap;
class CurrencyMgr;
class FacebookStream;
class MetasMgr;
class PopUpContentNx;
class PopUpMgrNx;
class VeskaAchievement;
class VeskaCodeGainPopUp;
class VeskaConnectFlow;
class VeskaGameRemotingMgr;
class VeskaGiftsModuleValidSend;
class VeskaItemsMgr;
class VeskaLayers;
class VeskaLocalisationInterpreter;
class VeskaLocalUser;
class VeskaMobileSavedDatas;
class VeskaProfile;
class VeskaShopMgr;
class VeskaShopModuleValidBuy;
class VeskaShopNeedCashPopUp;
class VeskaWinDatas;
class VornSound;
struct VeskaCashPack;
struct VeskaShopArticle;
struct VeskaShopModuleDatas;

/// The one public face of the services: the game and the services' components reach each other through it,
/// and hear back by VeskaLoaderEvent. The work is done by small classes behind it.
class VeskaLoader : public EventDispatcher
{
public:
    static VeskaLoader& getInstance();

    // Start-up and lifecycle

    /// Starts the services, once. Outside the browser edition READY is sent inside the call.
    void initialize(VeskaSettings settings);
    /// After START_FAILED, tries the step that failed again.
    void retryStart();
    /// Plays the intro, after which BRANDING_INTRO_END is sent. Only the first call counts.
    void launchBranding();
    void onDeactivate();
    void onReactivate();
    /// Asks the stage for full screen, unless it is known to be there.
    void changeStageDisplayState(const Event* event = nullptr);

    const VeskaSettings& settings() const { return m_settings; }
    /// Throws Error before initialize().
    Stage& getStage() const;
    int savGameWidth() const { return m_settings.gameWidth; }
    int savGameHeight() const { return m_settings.gameHeight; }

    // Editions

    bool isMobileApp() const;
    bool isMobileWeb() const;
    /// Whether this is the browser edition, inside its host page.
    bool isFBApp() const;
    bool useZots() const { return isFBApp() && !isMobileApp(); }
    bool isFacebookEnabled() const;

    // Sound

    bool getInitSoundOn();
    void savSoundOn(bool on);
    /// The host page's switch changed: sends SOUND_GAME_CHANGE.
    void setSoundGameByBanner(bool on);
    /// The game's switch changed: tells the host page.
    void setSoundGameToBanner(bool on);
    void playAchievementSound();

    // Analytics and traces

    void trackEvent(std::string_view category, std::string_view action, std::string_view label = {},
                    int number = 0);
    void trackPage(std::string_view label = {});
    void log(std::string_view text);
    /// Also writes to the host page's log.
    void traceExt(std::string_view text);

    // Storage

    VeskaLocalUser& getLocalSave();
    /// Null before initialize().
    Ref<VeskaMobileSavedDatas> getSavedDatas() const;
    /// Reports a new install, and saves the record. Does nothing on a desktop.
    void registerSavedDatas(const Event* event = nullptr);

    // Layers

    /// Both put the pop-up's origin on the stage's centre. Modules always queue.
    void addVeskaModule(const Ref<PopUpContentNx>& popUp, double scale = 1, bool modal = false);
    void addVeskaPopUp(const Ref<PopUpContentNx>& popUp, double scale = 1, bool onTop = false,
                       bool modal = true);
    /// Server errors are not shown to the player.
    void addPopUpNetworkError(std::string_view /*message*/) {}
    PopUpMgrNx& getPopUpMgr();
    void setModalPopUp(bool on);
    void setModalModule(bool on);
    Ref<Bitmap> getModalBitmap();
    Point getCenterGame();
    Point getPosAchievementPopUp();
    Point getPosWinNotif();
    /// Pauses the game behind the click-to-continue overlay.
    void askFocus();
    /// For the classes behind the facade. Throws Error before initialize().
    VeskaLayers& layers();

    // Links

    /// With `watchReturn`, the Facebook login is refreshed when the game next continues.
    void launchPageFan(bool watchReturn = true);
    void launchFollowOnTwitter();
    void shareLinkWithFB(const std::string& address);
    std::string getFBGameShareUrl();
    void shareLinkWithTwitter();
    void shareLinkWithFBFeed();
    /// Only traces the post: no dialog opens.
    void addFacebookPostDialog(const FacebookStream& post, std::string_view recipient = {});
    std::string getVideoUrl();
    void openCompleteVersionUrl(std::string_view screenId);
    void likeGame();
    void likeTarvik() {}
    void publishOpenGraph(const std::string& canvasName, const std::string& action, const std::string& method,
                          const std::string& type, const std::string& folderUrl, const std::string& pageName,
                          const std::string& locale);

    // Statistics and medals

    void gameStarted();
    /// Queues the medal's toast.
    void addPopUpAchievement(const Ref<VeskaAchievement>& achievement);

    // The game server

    VeskaGameRemotingMgr& getRemotingGameMgr();

    // Scores, Facebook connect and the screens after a run

    Ref<AScore> makeScore(int score) const { return m_settings.scoreClass(score); }
    std::string getFormattedScore(int score) const { return makeScore(score)->getFormattedScore(); }
    void saveScore(const Ref<AScore>& score);
    void gameEnded();
    void getScores();
    void getAchievements();
    void getScoresAndAchievements();
    void affScores(const Event* event = nullptr);
    /// `userAction` is false when the connect pop-up connects by itself.
    void loginFBConnect(bool userAction);
    void cancelFBConnect(const Event* event = nullptr);
    void errorFBConnect(const Event* event = nullptr);
    void onConnectUpdateSavedDatas();
    void onFacebookGetLikes(const Value& results, const std::string& failure);
    /// For the classes behind the facade.
    VeskaConnectFlow& connectFlow();

    // The browser edition

    /// `stats` maps statistic ids to counts. HAS_ENOUGH_ENERGY is sent when they can be afforded, which
    /// outside the browser edition is at once.
    void askHasEnoughEnergy(const Value& stats, bool openBag = true);
    /// Announces the next gift received; after the last, opens the section of "tabDirectAccess".
    void askNotifications();
    /// With `launch`, also starts showing the wins that are queued.
    void addVeskaNotif(const VeskaWinDatas& win, bool launch = false);

    /// Both add to a balance and tell the host page. Outside the browser edition they do nothing.
    void zotsOperation(int delta);
    void cashOperation(int delta);
    void refreshZots();
    void refreshCash();
    void updateDisplayedEnergy();
    void updateXP();
    void lockBanner(bool locked);
    /// Also closes the energy bag.
    void useItemEnergyFromBag(const std::string& itemId);
    void useItemEnergyFromVideo(const std::string& itemId);

    // Its sections, one at a time

    void openShop();
    void openShop(const VeskaShopModuleDatas& datas);
    void openGifts();
    void openEarnMore();
    void openCash();
    void askOpenSlotMachine();
    /// Whether the browser edition's machine is there to be played today, as askOpenSlotMachine() then
    /// opens it at the start of a run.
    bool isSlotMachineAvailable() const;
    void openOfferVideo(std::string_view origin = {});
    /// Asks the host page, and sets `openVideoOffer`.
    bool askHasOfferVideoAvailable();
    /// The shop opens again in that state when the next section has closed.
    void saveShopStatus(const VeskaShopModuleDatas& datas);

    Ref<VeskaShopModuleValidBuy> addPopUpValidBuy();
    Ref<VeskaGiftsModuleValidSend> addPopUpValidGift();
    Ref<VeskaCodeGainPopUp> addPopUpValidCode();
    Ref<VeskaShopNeedCashPopUp> addPopUpNeedCash();

    /// Each goes to the open section, and does nothing when that is of another kind.
    void buyArticleWithCash(const VeskaShopArticle& article);
    void buyArticleWithZots(const VeskaShopArticle& article);
    void buyPack(const VeskaCashPack& pack);
    void askCode(const std::string& code);
    void askGift(const VeskaShopArticle& article);
    void onCancelGift();
    void onValidGift();
    void onFailedGift();
    void openOffers();

    // What the host page calls

    /// The page gives the focus back, which closes the open section unless that is busy.
    void openGame();
    void closeGame();
    void onUpdateLikes(bool likesGame, bool likesTarvik);
    /// A map of `request` and `to`, or a false value when the player cancelled.
    void onRequestDone(const Value& result);

    Ref<MetasMgr> metasMgr;
    Ref<VeskaLocalisationInterpreter> locInterpreter;
    /// Null until the game server has answered for a player.
    Ref<VeskaProfile> profile;
    /// The browser edition's catalogues; null elsewhere.
    Ref<CurrencyMgr> currencyMgr;
    Ref<VeskaShopMgr> shopMgr;
    Ref<VeskaItemsMgr> itemsMgr;
    /// Has the host page show the video that it offers; empty when it offered none.
    std::function<void()> openVideoOffer;
    /// In the browser edition: whether the game has the page's focus, and has been launched.
    bool opened = false;
    bool loaded = false;

protected:
    // What a build of its own may change. Each does what is said here, and the classes behind the facade
    // reach that only through them.

    /// In a phone's browser, the stage's display state changed: keeps it, and launches the game if the end of
    /// the intro waits for it.
    virtual void onFullScreen(const Event* event = nullptr);
    /// After the intro: unlocks the pop-up layer, takes the last clip away, and sends BRANDING_INTRO_END.
    virtual void onLaunchGame();
    /// Sets the scale that both layers give to what they show, from the design size.
    virtual void applyScaleToPopUp(int gameWidth, int gameHeight);
    /// A layer's modal pop-up opened or closed: turns that layer's picture on or off, if it is not already.
    virtual void onModuleModalOn(const Event* event);
    virtual void onModuleModalOff(const Event* event);
    virtual void onPopupModalOn(const Event* event);
    virtual void onPopupModalOff(const Event* event);
    /// The empty profile that an answer to "Init" fills.
    virtual Ref<VeskaProfile> newProfile();

    /// In a phone's browser: whether the stage is in full screen, as last heard.
    bool isFullScreen() const { return m_isFullScreen; }

private:
    friend class VeskaConnectFlow;

    /// Whether the browser edition's part that `call` needs is there. Without it, in other editions or before
    /// the game server has answered, the call is logged and does nothing.
    bool reachesBrowserPart(bool isThere, std::string_view call) const;
    void onMetasReady();
    void onReady();
    /// In a phone's browser, before the intro.
    void setUpFullScreen();
    void listenToModalLayer(PopUpMgrNx& layer, void (VeskaLoader::*on)(const Event*),
                            void (VeskaLoader::*off)(const Event*));

    VeskaSettings m_settings;
    Ref<VeskaLayers> m_layers;
    Ref<VornSound> m_soundAchievement;
    bool m_isFullScreen = false;
};

} // namespace glisk
