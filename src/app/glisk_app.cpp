/*
 * Supplies what the mobile launch sequence needs to know about this game: the game object, its
 * base size and the medal pictures. A background is shown from construction until launch, which
 * clears it and hands over to MobileLaunch.
 */
#include "app/glisk_app.hpp"

#include "app/glisk.hpp"
#include "game/main/MainGlisk.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/library/ClassScope.hpp"
#include "services/veska/achievements/GameService.hpp"

namespace glisk {

std::vector<MobileLaunch::EmbedAsset> glisk_app::medalPictures()
{
    std::vector<EmbedAsset> pictures;
    for (const char* medal :
         {"SEQ_3_FALLS", "25000_SCORE", "150000_SCORE", "4_TRICKS_IAR", "6_TRICKS_IAR", "8_TRICKS_IAR",
          "TRICK_SWIM", "TRICK_BACKFLIP", "200_TRICKS", "1000_TRICKS", "5000_TRICKS", "6_NO_FALLS",
          "8_NO_FALLS", "10_NO_FALLS", "50_TRICKS_NO_FALL", "LEVEL6", "LEVEL8", "LEVEL10"}) {
        // LEVEL6 becomes the id LEVEL6.png with the path medals/LEVEL6.png.
        const std::string file = std::string(medal) + ".png";
        pictures.push_back({file, "medals/" + file});
    }
    return pictures;
}

void glisk_app::construct()
{
    MobileLaunch::construct();
    GameService::getInstance();
    addChild(runtime().classes().create<DisplayObject>("LaunchBackground"));
    addEventListener(Event::ADDED_TO_STAGE, {this, &glisk_app::added});
}

void glisk_app::launch(const Event* event)
{
    // Clearing comes before the base class's launch, so that nothing added there is removed again.
    removeChildren();
    MobileLaunch::launch(event);
}

Ref<Sprite> glisk_app::getGame()
{
    return make<glisk>();
}

int glisk_app::getBaseWidth() const
{
    return MainGlisk::BASE_W;
}

int glisk_app::getBaseHeight() const
{
    return MainGlisk::BASE_H;
}

} // namespace glisk
