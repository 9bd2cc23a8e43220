/*
 * Covers the stage with a loading screen while the game starts behind it, and hands over once the
 * game is both loaded and ready. show() puts the screen up and posts loadGame(), which runs the
 * factory and passes its dispatcher to gameLoaded(). gameLoaded() and gameReadyToLaunch() each set
 * a flag, and whichever comes second releases the loading bar. The bar's CLOSE then leads to
 * launchGame(), which removes the screen and sends START_GAME.
 */
#include "framework/loader/ViralGUILoader.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "framework/gui/events/UIContentEvent.hpp"
#include "framework/system/Config.hpp"
#include "framework/utils/BorderBars.hpp"
#include "framework/utils/GUIUtils.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/events/ProgressEvent.hpp"
#include "runtime/io/Url.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {
namespace {

/// The area that the screen is drawn for.
constexpr double ART_WIDTH = 800;
constexpr double ART_HEIGHT = 500;

std::string describe(const Ref<EventDispatcher>& dispatcher)
{
    if (const auto object = as<DisplayObject>(dispatcher))
        return object->toString();
    return dispatcher ? "[object EventDispatcher]" : "null";
}

} // namespace

Ref<ViralGUILoader> ViralGUILoader::show(GameFactory startGame)
{
    Stage& stage = runtime().stage();
    auto screen = runtime().classes().create<ViralGUILoader>(SYMBOL);
    // The screen joins the stage first, so that initialize() finds a stage and need not wait for
    // one.
    stage.addChild(screen);
    screen->initialize(stage.stageWidth(), stage.stageHeight());
    // The task holds the screen and the factory, so both outlive this call.
    runtime().post([screen, startGame = std::move(startGame)] { screen->loadGame(startGame); });
    return screen;
}

// The game is part of the executable, so its main file arrives all at once.
void ViralGUILoader::loadGame(const GameFactory& startGame)
{
    // One of one is a fraction of 1, which moves the bar to the main file's full share.
    loadingProgress(ProgressEvent(ProgressEvent::PROGRESS, 1, 1));
    try {
        gameLoaded(startGame());
    } catch (const std::exception& error) {
        // After a failure the screen is neither raised nor set to follow the frames.
        return runtime().fail(error.what());
    }
    bringToFront();
    addEventListener(Event::ENTER_FRAME, {this, &ViralGUILoader::bringToFront});
}

// The game goes on adding layers to the stage while it starts.
void ViralGUILoader::bringToFront()
{
    // The parent has at least this child, so back() is valid. With three children, the screen
    // moves to index 2.
    if (parent() && parent()->children().back().get() != this)
        parent()->setChildIndex(*this, parent()->numChildren() - 1);
}

void ViralGUILoader::construct()
{
    Sprite::construct();
    Log::trace("ViralGUILoader::{}", url::forLog(runtime().device().url));
    GUIDispatcher& bus = GUIDispatcher::getInstance();
    // These listeners are in place before the factory runs, so events that the game sends while it
    // starts are not missed. GAME_READY_TO_LAUNCH may thus come before gameLoaded().
    bus.addEventListener(ViralGUILoaderEvent::GAME_READY_TO_LAUNCH,
                         {this, &ViralGUILoader::gameReadyToLaunch});
    bus.addEventListener(ViralGUILoaderEvent::PROGRESS, {this, &ViralGUILoader::onLoadingBitmapProgress});
    bus.addEventListener(ViralGUILoaderEvent::COMPLETE, {this, &ViralGUILoader::onBmpGenerated});
}

void ViralGUILoader::initialize(int width, int height, int)
{
    // The size is kept for onAddedToStage(), which calls this method again when there is no stage
    // yet.
    m_gameWidth = width;
    m_gameHeight = height;
    if (!stage())
        return addEventListener(Event::ADDED_TO_STAGE, {this, &ViralGUILoader::onAddedToStage});

    Config::fields().stage = stage();
    fitToGameArea();
    fillBorder(*stage(), width, height);
    loadingBar->addEventListener(UIContentEvent::CLOSE, {this, &ViralGUILoader::launchGame});
    loadingBar->launch(true);
}

void ViralGUILoader::onAddedToStage()
{
    // Removed first, or putting the screen on a stage again would launch the bar a second time.
    removeEventListener(Event::ADDED_TO_STAGE, {this, &ViralGUILoader::onAddedToStage});
    initialize(m_gameWidth, m_gameHeight);
}

void ViralGUILoader::fitToGameArea()
{
    // The smaller ratio keeps the whole drawing visible. An area of 1600 by 900 gives min(2, 1.8)
    // = 1.8, so the drawing measures 1440 by 900, and on a stage of that same size it sits at x =
    // 80, y = 0.
    const double scale = std::min(m_gameWidth / ART_WIDTH, m_gameHeight / ART_HEIGHT);
    setScale(scale);
    setPosition(
        {(stage()->stageWidth() - ART_WIDTH * scale) / 2, (stage()->stageHeight() - ART_HEIGHT * scale) / 2});
}

void ViralGUILoader::fillBorder(Stage& stage, int width, int height)
{
    Log::trace("ViralGUILoader::fillBorder");
    // The last two values are the margins beside and above the centred area: a stage of 1000 by
    // 600 with an area of 800 by 500 gives 100 and 50.
    addBorderBars(stage, stage.stageWidth(), stage.stageHeight(), (stage.stageWidth() - width) / 2,
                  (stage.stageHeight() - height) / 2);
}

void ViralGUILoader::loadingProgress(const ProgressEvent& event)
{
    // A total of 0 would make the division below meaningless.
    if (event.total == 0 || !loadingBar)
        return;
    const double fraction = event.loaded / event.total;
    loadingBar->setProgress(fraction * percentForMainSWF);
    Log::trace("ViralGUILoader::loadingProgress::{} - total : {}", fraction, loadingBar->getProgress());
}

void ViralGUILoader::onLoadingBitmapProgress(const ViralGUILoaderEvent& event)
{
    Log::trace("ViralGUILoader::onLoadingBitmapProgress");
    const double loaded = event.datas()["loaded"].toNumber();
    const double total = event.datas()["total"].toNumber();
    // Continues where the main file's share ends. With a share of 0.4, 5 of 10 gives 0.6 * 5 / 10
    // + 0.4 = 0.7; with the initial share of 1 the bar stays at 1.
    if (total > 0 && loadingBar)
        loadingBar->setProgress((1 - percentForMainSWF) * loaded / total + percentForMainSWF);
}

void ViralGUILoader::onBmpGenerated()
{
    Log::trace("ViralGUILoader::onBmpGenerated");
}

void ViralGUILoader::gameLoaded(const Ref<EventDispatcher>& dispatcher)
{
    Log::trace("ViralGUILoader::gameReady {}", describe(dispatcher));
    if (dispatcher)
        setDispatcher(dispatcher);
    // The exchange lets only the first call release the bar, and only if the game is ready by
    // then; otherwise gameReadyToLaunch() does it.
    if (!std::exchange(m_flagGameLoaded, true) && m_flagGameReady)
        loadingBar->setNextReady();
}

void ViralGUILoader::setDispatcher(const Ref<EventDispatcher>& dispatcher)
{
    Log::trace("ViralGUILoader::setDispatcher {}", describe(dispatcher));
    // The reference is weak, so the screen does not keep the game alive.
    m_dispatcher = dispatcher;
}

void ViralGUILoader::gameReadyToLaunch()
{
    Log::trace("ViralGUILoader::gameReadyToLaunch");
    GUIDispatcher& bus = GUIDispatcher::getInstance();
    // The bus is shared, so the screen takes its listeners off it; from here on bitmap progress no
    // longer moves the bar.
    bus.removeEventListener(ViralGUILoaderEvent::GAME_READY_TO_LAUNCH,
                            {this, &ViralGUILoader::gameReadyToLaunch});
    bus.removeEventListener(ViralGUILoaderEvent::PROGRESS, {this, &ViralGUILoader::onLoadingBitmapProgress});
    bus.removeEventListener(ViralGUILoaderEvent::COMPLETE, {this, &ViralGUILoader::onBmpGenerated});
    m_flagGameReady = true;
    if (m_flagGameLoaded)
        loadingBar->setNextReady();
}

void ViralGUILoader::launchGame()
{
    Log::trace("ViralGUILoader::launchGame");
    loadingBar->removeEventListener(UIContentEvent::CLOSE, {this, &ViralGUILoader::launchGame});
    removeEventListener(Event::ENTER_FRAME, {this, &ViralGUILoader::bringToFront});
    // The screen goes before START_GAME is sent, so the game's listeners run without it. If the
    // dispatcher no longer exists, nothing is sent.
    GUIUtils::recursiveDestroy(*this);
    if (const auto dispatcher = m_dispatcher.lock())
        dispatcher->dispatchEvent(Event(START_GAME));
}

} // namespace glisk
