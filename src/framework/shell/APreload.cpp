#include "framework/shell/APreload.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "framework/text/ExtendedStyleSheet.hpp"
#include "framework/text/FontManager.hpp"
#include "framework/tools/SoundEvents.hpp"
#include "framework/tools/SoundManager.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/io/Transfers.hpp"
#include "runtime/library/ClassScope.hpp"

#include <algorithm>

namespace glisk {
namespace {

constexpr std::string_view TRACE_HOOK = "trace ";
constexpr int NO_FONTS = -1;

struct StyleFolder
{
    std::string path;
};

std::string styleFileName()
{
    return APreload::cssStyleFilePath() + std::string(APreload::CSS_STYLE_FILE_NAME);
}

void reportLeftOut(const VornLoaderEvent& event)
{
    Log::warning("APreload: cannot load {}; going on without it", event.description);
}

} // namespace

std::string& APreload::cssStyleFilePath()
{
    return runtime().state<StyleFolder>().path;
}

void APreload::construct()
{
    MovieClip::construct();
    addEventListener(Event::ADDED_TO_STAGE, {this, &APreload::init});
    addEventListener(Event::REMOVED_FROM_STAGE, {this, &APreload::destroy});
}

void APreload::onFrameCall(std::string_view hook)
{
    if (hook == "loadContent")
        loadContent();
    else if (hook.starts_with(TRACE_HOOK))
        Log::trace("{}", hook.substr(TRACE_HOOK.size()));
    else
        MovieClip::onFrameCall(hook);
}

void APreload::init(const Event*)
{
    stop();
    Config::fields().stage = stage();
    const std::string& player = runtime().device().playerType;
    if (stage() && player != "StandAlone" && player != "External")
        stage()->setShowDefaultContextMenu(false);
    gotoAndStop("Config");
    Log::trace("APreload::init {}", currentFrame());
}

void APreload::loadContent()
{
    nbFont = NO_FONTS;
    if (Config::get("textFlowMode") == true)
        loadStyleSheet();
    else
        subLoadContent();
}

void APreload::loadStyleSheet()
{
    if (const Value fontPath = Config::get("fontPath"); fontPath.toBool()) {
        const bool perLanguage = Config::get("langPath") == fontPath;
        cssStyleFilePath() = fontPath.toString() + (perLanguage ? Config::fields().language + "/" : "");
        runtime().state<Transfers>().allowFolder(fontPath.toString());
    }
    loader = make<VornLoader>();
    loader->addTxtFile(styleFileName());
    loader->addEventListener(VornLoaderEvent::END, {this, &APreload::onStyleLoaded});
    loader->addEventListener(VornLoaderEvent::ERROR, {this, &APreload::onStyleFailed});
    loader->load();
}

void APreload::onStyleLoaded()
{
    const auto styleSheet = ExtendedStyleSheet::getInstance();
    styleSheet->parseCSS(VornLoader::getText(styleFileName()));
    const auto fonts = styleSheet->getFontList();
    loadDispFiles.insert(loadDispFiles.begin(), fonts.begin(), fonts.end());
    nbFont = fonts.empty() ? NO_FONTS : static_cast<int>(fonts.size());
    subLoadContent();
}

void APreload::onStyleFailed(const VornLoaderEvent& event)
{
    reportLeftOut(event);
    subLoadContent();
}

void APreload::subLoadContent()
{
    if (const Value menu = Config::get("showDefaultContextMenu"); menu.toBool() && stage())
        stage()->setShowDefaultContextMenu(text::lower(menu.toString()) == "true");
    brand = Config::get("brand").toString();
    m_failedFiles.clear();
    queueContent();
    doLoadContent(Ref<VornLoader>(loader));
}

void APreload::doLoadContent(const Ref<VornLoader>& queue)
{
    queue->load();
}

std::string APreload::displayFileName(const std::string& entry) const
{
    return entry + brand + std::string(text::contains(entry, ".") ? "" : ClassScope::LIBRARY_EXTENSION);
}

void APreload::queueContent()
{
    const auto isWanted = [this](const std::string& name) {
        return std::ranges::count(m_failedFiles, name) == 0;
    };
    loader = make<VornLoader>();
    for (const std::string& entry : loadDispFiles) {
        if (const std::string name = displayFileName(entry); isWanted(name))
            loader->addDisplayFile(name);
    }
    for (const std::string& entry : loadXmlFiles) {
        if (const std::string name = entry + brand + ".xml"; isWanted(name))
            loader->addTxtFile(name);
    }
    loader->addEventListener(VornLoaderEvent::END, {this, &APreload::onContentLoaded});
    loader->addEventListener(VornLoaderEvent::PROGRESS, {this, &APreload::loadingProgress});
    loader->addEventListener(VornLoaderEvent::ERROR, {this, &APreload::onContentFailed});
}

// The failed queue has stopped for good. A new one skips what is registered and fetches the rest.
void APreload::onContentFailed(const VornLoaderEvent& event)
{
    reportLeftOut(event);
    m_failedFiles.push_back(event.description);
    loader->destroy();
    queueContent();
    loader->load();
}

void APreload::loadingProgress(const VornLoaderEvent& event)
{
    if (event.filesLoaded >= nbFont)
        announceFonts();
}

void APreload::announceFonts()
{
    if (std::exchange(nbFont, NO_FONTS) != NO_FONTS && stage())
        stage()->dispatchEvent(VornLoaderEvent(VornLoaderEvent::FONT_LOADED));
}

void APreload::onContentLoaded()
{
    // No progress event follows the last file.
    announceFonts();
    Value domains = Value::map();
    for (const std::string& entry : loadDispFiles) {
        if (const auto scope = VornLoader::getApplicationDomain(displayFileName(entry)))
            domains.set(entry, Value::object(scope));
    }
    Config::set("domains", std::move(domains));
    loadSound();
}

void APreload::loadSound()
{
    if (const auto sounds = SoundManager::getInstance()) {
        sounds->addEventListener(SoundManagerEvent::COMPLETE, {this, &APreload::onLoadSoundFiles});
        sounds->addSoundFiles(sndFileSections);
    } else {
        Log::trace("APreload::loadSound skips the sounds: there is no sound manager");
        loadFonts();
    }
}

void APreload::onLoadSoundFiles()
{
    if (const auto sounds = SoundManager::getInstance())
        sounds->removeEventListener(SoundManagerEvent::COMPLETE, {this, &APreload::onLoadSoundFiles});
    loadFonts();
}

void APreload::loadFonts()
{
    const auto fonts = FontManager::getInstance();
    if (fonts && !fontsFiles.empty()) {
        fonts->addEventListener(FontManagerEvent::LOAD_COMPLETE, {this, &APreload::onLoadFonts});
        fonts->addPacks(fontsFiles);
        return;
    }
    if (!fontsFiles.empty())
        Log::trace("APreload::loadFonts skips the font packs: there is no font manager");
    loadBmps();
}

void APreload::onLoadFonts()
{
    if (const auto fonts = FontManager::getInstance())
        fonts->removeEventListener(FontManagerEvent::LOAD_COMPLETE, {this, &APreload::onLoadFonts});
    loadBmps();
}

void APreload::loadBmps()
{
    std::vector<std::string> files;
    for (const std::string& entry : bmpDomainFiles)
        files.push_back(entry + brand + std::string(ClassScope::LIBRARY_EXTENSION));
    bmpgen = BitmapGenerator::get(files);
    setBmpSize();
    bmpgen->addEventListener(BitmapGeneratorEvent::COMPLETE, {this, &APreload::onBmpGenerated});
    GUIDispatcher::getInstance().addEventListener(ProgressEvent::PROGRESS,
                                                  {this, &APreload::onLoadingBitmapProgress});
    bmpgen->load(getBmpGroups(), getLargeBmpGroups(), getScaledBmpGroups());
}

void APreload::stopWatchingGenerator()
{
    bmpgen->removeEventListener(BitmapGeneratorEvent::COMPLETE, {this, &APreload::onBmpGenerated});
    GUIDispatcher::getInstance().removeEventListener(ProgressEvent::PROGRESS,
                                                     {this, &APreload::onLoadingBitmapProgress});
}

void APreload::onBmpGenerated()
{
    stopWatchingGenerator();
    launchMain();
}

void APreload::launchMain()
{
    gotoAndStop("QueueLoading");
}

void APreload::destroy(const Event*)
{
    if (std::exchange(m_destroyed, true))
        return;
    removeEventListener(Event::ADDED_TO_STAGE, {this, &APreload::init});
    removeEventListener(Event::REMOVED_FROM_STAGE, {this, &APreload::destroy});
    sndFileSections = bmpDomainFiles = loadDispFiles = loadXmlFiles = {};
    gotoAndStop(1);
    removeChildren();
    mcMainContent.reset();

    if (const auto sounds = SoundManager::getInstance()) {
        sounds->removeEventListener(SoundManagerEvent::COMPLETE, {this, &APreload::onLoadSoundFiles});
        sounds->destroy();
    }
    if (const auto fonts = FontManager::getInstance())
        fonts->removeEventListener(FontManagerEvent::LOAD_COMPLETE, {this, &APreload::onLoadFonts});
    if (bmpgen) {
        stopWatchingGenerator();
        std::exchange(bmpgen, nullptr)->destroy();
    }
    if (loader) {
        loader->removeEventListener(VornLoaderEvent::END, {this, &APreload::onContentLoaded});
        std::exchange(loader, nullptr)->destroy();
        VornLoader::flush();
    }
}

} // namespace glisk
