#pragma once

#include "app/MobileLaunch.hpp"

namespace glisk {

/// The root object of the installed game.
class glisk_app : public MobileLaunch
{
public:
    /// The services find a medal's picture by its file name, which is therefore its id.
    static std::vector<EmbedAsset> medalPictures();

protected:
    void construct() override;
    void launch(const Event* event = nullptr) override;

    Ref<Sprite> getGame() override;
    int getBaseWidth() const override;
    int getBaseHeight() const override;
    std::vector<EmbedAsset> getEmbedAssets() const override { return medalPictures(); }
    bool isScalable() const override { return true; }
};

} // namespace glisk
