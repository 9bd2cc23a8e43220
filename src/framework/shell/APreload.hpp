#pragma once

#include "framework/effects/BitmapGenerator.hpp"
#include "runtime/display/Child.hpp"
#include "runtime/display/MovieClip.hpp"

namespace glisk {

class VornLoader;
class VornLoaderEvent;

/// Base of a preloader. On reaching the stage it goes to the label "Config", from where the components of
/// its timeline lead to a frame that calls loadContent(). That loads, in turn, the style sheet (in the
/// text-flow mode), the content files, the sounds, the fonts and the bitmaps, and ends in launchMain(). With
/// nothing to fetch, all of it happens inside one call. A file that fails is logged and left out.
///
/// Its timeline may call the hooks "loadContent" and "trace TEXT".
class APreload : public MovieClip
{
public:
    static constexpr std::string_view CSS_STYLE_FILE_NAME = "styles.css";

    /// The style sheet's folder, set by loadContent().
    static std::string& cssStyleFilePath();

    void loadContent();
    void loadSound();
    void loadingProgress(const VornLoaderEvent& event);

    virtual void importClass() {}
    virtual void onLoadingBitmapProgress(const ProgressEvent&) {}
    /// The hand-over: goes to the label "QueueLoading".
    virtual void launchMain();
    /// Runs on leaving the stage. Also ends the sound manager and the bitmap generator, and empties the
    /// registry.
    virtual void destroy(const Event* event = nullptr);

    OptionalChild<Sprite> myLoaderGraphic{this, "myLoaderGraphic"};
    /// Where the game's main clip goes.
    OptionalChild<Sprite> mcMainContent{this, "mcMainContent"};

protected:
    void construct() override;
    void onFrameCall(std::string_view hook) override;

    virtual void init(const Event* event = nullptr);
    /// Starts the content queue; an override may do so later.
    virtual void doLoadContent(const Ref<VornLoader>& queue);
    virtual void setBmpSize() {}
    virtual std::vector<BitmapGroup> getBmpGroups() { return {}; }
    virtual std::vector<BitmapGroup> getLargeBmpGroups() { return {}; }
    virtual std::vector<BitmapGroup> getScaledBmpGroups() { return {}; }

    void onStyleLoaded();
    void subLoadContent();
    void onContentLoaded();
    void onLoadSoundFiles();
    void loadFonts();
    void onLoadFonts();
    void loadBmps();
    void onBmpGenerated();

    /// Follows the base name of every content file.
    std::string brand;
    std::vector<std::string> fontsFiles;
    /// Sections of the sound description.
    std::vector<std::string> sndFileSections;
    /// Base names of the libraries whose clips may be rasterised.
    std::vector<std::string> bmpDomainFiles;
    /// Libraries and pictures; a name without a dot gets the libraries' extension.
    std::vector<std::string> loadDispFiles;
    /// Base names.
    std::vector<std::string> loadXmlFiles;

    Ref<VornLoader> loader;
    Ref<BitmapGenerator> bmpgen;
    /// The font files at the head of loadDispFiles that are still awaited; -1 for none.
    int nbFont = 0;

private:
    void loadStyleSheet();
    void queueContent();
    std::string displayFileName(const std::string& entry) const;
    void announceFonts();
    void stopWatchingGenerator();

    bool m_destroyed = false;
};

} // namespace glisk
