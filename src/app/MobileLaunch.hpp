#pragma once

#include "runtime/display/Sprite.hpp"

namespace glisk {

class KeyboardEvent;
class VornLoader;

/// Base of an installed application's root object. It records the device, relays the lifecycle to the
/// services, decodes the embedded pictures, and then puts the game in a container that fits the screen.
/// A subclass subscribes added() to Event::ADDED_TO_STAGE.
class MobileLaunch : public Sprite
{
public:
    struct EmbedAsset
    {
        /// The id under which VornLoader registers it.
        std::string id;
        std::string assetPath;
    };

    /// A queue, not yet started, that decodes them. One that cannot be decoded is logged and left out.
    static Ref<VornLoader> queueOf(const std::vector<EmbedAsset>& assets);

    void log(std::string_view text) const;

protected:
    virtual void added(const Event* event = nullptr);
    virtual void initialize();
    virtual void launch(const Event* event = nullptr);

    virtual Ref<Sprite> getGame() { return nullptr; }
    /// The size that the game is drawn for.
    virtual int getBaseWidth() const { return 0; }
    virtual int getBaseHeight() const { return 0; }
    virtual std::vector<EmbedAsset> getEmbedAssets() const { return {}; }
    virtual bool isScalable() const { return false; }

    /// Ends the application at once.
    virtual void exit(const Event& event);
    virtual void scaleGame(const Event* event = nullptr);
    virtual void doCenter(double appWidth, double appHeight, double screenWidth, double screenHeight);
    virtual Point getScreenResolution() const;
    /// Covers with black bars what a centred game of that size leaves of the screen.
    static void fillBorder(Sprite& stage, int appWidth, int appHeight, int screenWidth, int screenHeight);

    Ref<Sprite> container;

private:
    void initHandlers();
    void handleActivate();
    void handleDeactivate();
    void handleKeys(const KeyboardEvent& event);

    void onEmbedAssets();
};

} // namespace glisk
