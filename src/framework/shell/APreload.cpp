/*
 * Runs the preloader as a chain in which the end of one step starts the next: style sheet, content
 * files, sounds, font packs, bitmaps, then launchMain(). The timeline starts it through a frame
 * hook. A step with nothing to do, or whose manager is absent, calls the next one directly. The
 * same loader member serves first the style sheet and then the content queue. Since leaving the
 * stage can cut the chain at any point, destroy() also handles steps that were not reached.
 */
#include "framework/shell/APreload.hpp"

#include "framework/gui/GUIDispatcher.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "framework/text/ExtendedStyleSheet.hpp"
#include "framework/text/FontManager.hpp"
#include "framework/tools/SoundEvents.hpp"
#include "framework/tools/SoundManager.hpp"
#include "framework/utils/UtilsSystem.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/Stage.hpp"
#include "runtime/io/Transfers.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {
namespace {

// The trailing space is part of the prefix, so the hook "trace hello" logs "hello".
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
    // Hides the default context menu unless the program runs standalone; subLoadContent() may set
    // it again from the configuration.
    if (stage() && !UtilsSystem::isStandalone())
        stage()->setShowDefaultContextMenu(false);
    gotoAndStop("Config");
    Log::trace("APreload::init {}", currentFrame());
}

void APreload::loadContent()
{
    // The member starts at 0, which loadingProgress() would take as already reached. With -1,
    // nothing is announced until onStyleLoaded() has counted the fonts.
    nbFont = NO_FONTS;
    if (Config::get("textFlowMode") == true)
        loadStyleSheet();
    else
        subLoadContent();
}

void APreload::loadStyleSheet()
{
    // Must be set before styleFileName() is called, here to queue the file and in onStyleLoaded()
    // to find its text again.
    cssStyleFilePath() = ExtendedStyleSheet::fontFolder();
    runtime().state<Transfers>().allowFolder(Config::get("fontPath").toString());
    loader = make<VornLoader>();
    loader->skipFailedFiles();
    loader->addTxtFile(styleFileName());
    loader->addEventListener(VornLoaderEvent::END, {this, &APreload::onStyleLoaded});
    loader->load();
}

void APreload::onStyleLoaded()
{
    const auto styleSheet = ExtendedStyleSheet::getInstance();
    styleSheet->parseCSS(VornLoader::getText(styleFileName()));
    const auto fonts = styleSheet->getFontList();
    // Fonts go to the front so that the count of loaded files can tell when they are done. Two
    // fonts ahead of one library make three entries with nbFont at 2, and the announcement is due
    // once two files are loaded.
    loadDispFiles.insert(loadDispFiles.begin(), fonts.begin(), fonts.end());
    nbFont = fonts.empty() ? NO_FONTS : static_cast<int>(fonts.size());
    subLoadContent();
}

void APreload::subLoadContent()
{
    // A setting that converts to false leaves the menu as init() set it. Otherwise the menu shows
    // if the text reads "true" in any letter case, and is hidden for other text.
    if (const Value menu = Config::get("showDefaultContextMenu"); menu.toBool() && stage())
        stage()->setShowDefaultContextMenu(text::lower(menu.toString()) == "true");
    // Read before queueContent(), which builds the file names from it.
    brand = Config::get("brand").toString();
    queueContent();
    // Passes its own reference, because the whole chain may finish inside this call and the member
    // may be cleared meanwhile.
    doLoadContent(Ref<VornLoader>(loader));
}

void APreload::doLoadContent(const Ref<VornLoader>& queue)
{
    queue->load();
}

std::string APreload::displayFileName(const std::string& entry) const
{
    // The dot is looked for in the entry alone, so one in the brand does not suppress the
    // extension. Queuing and the lookup in onContentLoaded() both need this exact name.
    return entry + brand + std::string(text::contains(entry, ".") ? "" : ClassScope::LIBRARY_EXTENSION);
}

void APreload::queueContent()
{
    // Replaces the style sheet's loader, whose text has been read by now.
    loader = make<VornLoader>();
    loader->skipFailedFiles();
    for (const std::string& entry : loadDispFiles)
        loader->addDisplayFile(displayFileName(entry));
    for (const std::string& entry : loadXmlFiles)
        loader->addTxtFile(entry + brand + ".xml");
    loader->addEventListener(VornLoaderEvent::END, {this, &APreload::onContentLoaded});
    loader->addEventListener(VornLoaderEvent::PROGRESS, {this, &APreload::loadingProgress});
}

void APreload::loadingProgress(const VornLoaderEvent& event)
{
    // With nbFont at 3 this first holds at three loaded files. With nbFont at -1 it holds for any
    // count, and announceFonts() then does nothing.
    if (event.filesLoaded >= nbFont)
        announceFonts();
}

void APreload::announceFonts()
{
    // The exchange runs first and leaves -1 behind, so the event goes out at most once per count.
    // Without a stage the count is still used up and nothing is sent.
    if (std::exchange(nbFont, NO_FONTS) != NO_FONTS && stage())
        stage()->dispatchEvent(VornLoaderEvent(VornLoaderEvent::FONT_LOADED));
}

void APreload::onContentLoaded()
{
    // No progress event follows the last file.
    announceFonts();
    Value domains = Value::map();
    for (const std::string& entry : loadDispFiles) {
        // Keyed by the plain entry, without brand or extension. An entry that has no domain is
        // left out of the map.
        if (const auto scope = VornLoader::getApplicationDomain(displayFileName(entry)))
            domains.set(entry, Value::object(scope));
    }
    Config::set("domains", std::move(domains));
    loadSound();
}

void APreload::loadSound()
{
    if (const auto sounds = SoundManager::getInstance()) {
        // Added before the files, because the manager may complete inside addSoundFiles().
        sounds->addEventListener(SoundManagerEvent::COMPLETE, {this, &APreload::onLoadSoundFiles});
        sounds->addSoundFiles(sndFileSections);
    } else {
        Log::trace("APreload::loadSound skips the sounds: there is no sound manager");
        loadFonts();
    }
}

void APreload::onLoadSoundFiles()
{
    // The manager is shared, so with the listener left on, a later COMPLETE would run the rest of
    // the chain again.
    if (const auto sounds = SoundManager::getInstance())
        sounds->removeEventListener(SoundManagerEvent::COMPLETE, {this, &APreload::onLoadSoundFiles});
    loadFonts();
}

void APreload::loadFonts()
{
    const auto fonts = FontManager::getInstance();
    // Waits only when there are both a manager and packs to load; onLoadFonts() then carries the
    // chain on.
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
    // Runs once the generator exists and before it loads, so an override can still configure it.
    setBmpSize();
    bmpgen->addEventListener(BitmapGeneratorEvent::COMPLETE, {this, &APreload::onBmpGenerated});
    GUIDispatcher::getInstance().addEventListener(ProgressEvent::PROGRESS,
                                                  {this, &APreload::onLoadingBitmapProgress});
    bmpgen->load(getBmpGroups(), getLargeBmpGroups(), getScaledBmpGroups());
}

void APreload::stopWatchingGenerator()
{
    // Needs a generator; destroy() checks for one before calling.
    bmpgen->removeEventListener(BitmapGeneratorEvent::COMPLETE, {this, &APreload::onBmpGenerated});
    GUIDispatcher::getInstance().removeEventListener(ProgressEvent::PROGRESS,
                                                     {this, &APreload::onLoadingBitmapProgress});
}

void APreload::onBmpGenerated()
{
    // Ends only the listening. The generator itself is kept until destroy().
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

    // The sound and font listeners are removed without asking whether their step was ever reached.
    if (const auto sounds = SoundManager::getInstance()) {
        sounds->removeEventListener(SoundManagerEvent::COMPLETE, {this, &APreload::onLoadSoundFiles});
        sounds->destroy();
    }
    if (const auto fonts = FontManager::getInstance())
        fonts->removeEventListener(FontManagerEvent::LOAD_COMPLETE, {this, &APreload::onLoadFonts});
    if (bmpgen) {
        stopWatchingGenerator();
        // The member is already null when the generator's destroy() runs, so code called from
        // there cannot reach it through this object.
        std::exchange(bmpgen, nullptr)->destroy();
    }
    if (loader) {
        loader->removeEventListener(VornLoaderEvent::END, {this, &APreload::onContentLoaded});
        std::exchange(loader, nullptr)->destroy();
        VornLoader::flush();
    }
}

} // namespace glisk
