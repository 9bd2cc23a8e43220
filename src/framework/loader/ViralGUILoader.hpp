#pragma once

#include "framework/event/ViralGUILoaderEvent.hpp"
#include "framework/loader/GraphicLoaderStates.hpp"

namespace glisk {

class ProgressEvent;

/// The loading screen of a hosted edition. Its bar closes once the game is loaded and the game's services are
/// ready; the screen then takes itself away and sends START_GAME on the game's dispatcher. It grants nothing
/// to whatever loaded it.
class ViralGUILoader : public Sprite
{
public:
    /// Puts the game on the stage, and returns its dispatcher.
    using GameFactory = std::function<Ref<EventDispatcher>()>;

    static constexpr std::string_view SYMBOL = "net.tarvik.viral.ViralGUILoaderInstance";
    static constexpr EventType START_GAME = "startGame";

    /// All that a host has to do: covers the stage with a loading screen and, a frame later, starts the game
    /// behind it.
    static Ref<ViralGUILoader> show(GameFactory startGame);

    /// Fits the screen to a game area of that size in the middle of the stage, frames the area with bars and
    /// starts the loading bar; off the stage, it waits to be added. The bars are black whatever the colour.
    void initialize(int width, int height, int color = 0);
    void loadParameters(const Value&) {}
    /// Of the game's main file.
    void loadingProgress(const ProgressEvent& event);
    void gameLoaded(const Ref<EventDispatcher>& dispatcher);
    void setDispatcher(const Ref<EventDispatcher>& dispatcher);
    void noAd() {}
    void onLoadingBitmapProgress(const ViralGUILoaderEvent& event);

    Child<GraphicLoaderStates> loadingBar{this, "loadingBar"};

protected:
    void construct() override;

    void onAddedToStage();
    static void fillBorder(Stage& stage, int width, int height);
    void gameReadyToLaunch();
    void launchGame();
    void onBmpGenerated();

    /// The bar's share for the main file; the rest is for generating bitmaps.
    double percentForMainSWF = 1;

private:
    void loadGame(const GameFactory& startGame);
    void fitToGameArea();
    void bringToFront();

    Weak<EventDispatcher> m_dispatcher;
    int m_gameWidth = 0;
    int m_gameHeight = 0;
    bool m_flagGameReady = false;
    bool m_flagGameLoaded = false;
};

} // namespace glisk
