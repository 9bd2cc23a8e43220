/*
 * Holds the lists of files for one loading phase and turns what is done into a single fraction.
 * Display and text files count through the queue's events, the other groups as a whole when each
 * is reported done. Both paths end in sendFraction(), which divides by the total.
 */
#include "framework/loader/LoadingCart.hpp"

#include "framework/loader/VornLoader.hpp"

namespace glisk {
namespace {

int countOf(const auto&... lists)
{
    return static_cast<int>((lists.size() + ...));
}

} // namespace

// The counts read the members because the parameters have been moved from, so the lists must be
// declared before the counts. With 3 display files, 2 texts, 1 string table and 1 font pack,
// nbAssetsFiles is 5 and nbFiles is 7.
LoadingCart::LoadingCart(Files displayFiles, Files textFiles, Names stringTables, Names soundSections,
                         Names fontPacks)
    : displayFilesToLoad(std::move(displayFiles)), textFilesToLoad(std::move(textFiles)),
      langFilesToLoad(std::move(stringTables)), soundFilesToLoad(std::move(soundSections)),
      fontFilesToLoad(std::move(fontPacks)), nbAssetsFiles(countOf(displayFilesToLoad, textFilesToLoad)),
      nbFiles(nbAssetsFiles + countOf(langFilesToLoad, soundFilesToLoad, fontFilesToLoad))
{}

void LoadingCart::construct()
{
    EventDispatcher::construct();
    loader = make<VornLoader>();
    loader->addEventListener(VornLoaderEvent::PROGRESS, {this, &LoadingCart::onQueueEvent});
    loader->addEventListener(VornLoaderEvent::COMPLETE, {this, &LoadingCart::onQueueEvent});
}

void LoadingCart::destroy()
{
    loader->removeEventListener(VornLoaderEvent::PROGRESS, {this, &LoadingCart::onQueueEvent});
    loader->removeEventListener(VornLoaderEvent::COMPLETE, {this, &LoadingCart::onQueueEvent});
}

void LoadingCart::dispatchProgress(const VornLoaderEvent& event)
{
    // Assigns instead of adding, so groups must be counted after it. Progress is added to the
    // fraction only and not stored.
    if (event.type() == VornLoaderEvent::COMPLETE)
        nbLoadedFiles = nbAssetsFiles;
    sendFraction(nbLoadedFiles + (event.type() == VornLoaderEvent::PROGRESS ? event.filesLoaded : 0));
}

void LoadingCart::dispatchProgress(Group done)
{
    testAddLoadedFiles(done);
    sendFraction(nbLoadedFiles);
}

bool LoadingCart::testAddLoadedFiles(Group group)
{
    switch (group) {
    case Group::Lang:
        nbLoadedFiles += countOf(langFilesToLoad);
        return true;
    case Group::Sound:
        nbLoadedFiles += countOf(soundFilesToLoad);
        return true;
    case Group::Font:
        nbLoadedFiles += countOf(fontFilesToLoad);
        return true;
    case Group::None:
        break;
    }
    return false;
}

void LoadingCart::sendFraction(double filesDone)
{
    // An empty cart counts as finished, which also avoids dividing by zero.
    dispatchEvent(LoadingCartEvent(LoadingCartEvent::PROGRESS, nbFiles == 0 ? 1 : filesDone / nbFiles));
}

} // namespace glisk
