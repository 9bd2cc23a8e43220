/*
 * Works through the waiting carts one at a time, taking each through its files, string tables,
 * sounds and fonts before it sends READY. The cart's own queue ends the file stage by COMPLETE or
 * ERROR; runStage() handles the later stages, either waiting for a service's event or going
 * straight to the next step. m_curLoadingCart marks a cart in progress from nextCart() to
 * releaseCurCart(), and load() does nothing while it is set. Everything may happen inside one
 * addLoadingCart() call if nothing has to be waited for.
 */
#include "framework/loader/LoadingMgr.hpp"

#include "framework/lang/ExtendedLocale.hpp"
#include "framework/loader/ApplicationDomainMgr.hpp"
#include "framework/loader/Registry.hpp"
#include "framework/loader/VornLoader.hpp"
#include "framework/text/FontManager.hpp"
#include "framework/tools/SoundEvents.hpp"
#include "framework/tools/SoundManager.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/Url.hpp"

namespace glisk {

LoadingMgr& LoadingMgr::getInstance()
{
    return runtime().state<LoadingMgr>();
}

void LoadingMgr::addLoadingCart(Ref<LoadingCart> cart)
{
    m_loadStack.push_back(std::move(cart));
    load();
}

Value LoadingMgr::getContent(std::string_view name, std::string_view tagPath) const
{
    return VornLoader::getContent(name, tagPath);
}

std::string LoadingMgr::getFileUrl(const LoadingFile& file)
{
    // The id follows the same rule as Registry::find(), so the keys of a cart's contents match
    // those of the registry and fillCart() can pair them.
    return VornLoader::getIdUrl(file.url, file.tagPath);
}

void LoadingMgr::load()
{
    if (!isLoading() && !m_loadStack.empty())
        nextCart();
}

void LoadingMgr::nextCart()
{
    // The local reference holds the cart through load(): a queue with no files completes inside
    // that call, and m_curLoadingCart may by then be null or name the next cart.
    const Ref<LoadingCart> cart = m_curLoadingCart = m_loadStack.front();
    m_loadStack.pop_front();
    initLoadingCart(*cart);
    cart->loader->load();
}

void LoadingMgr::initLoadingCart(LoadingCart& cart)
{
    VornLoader& loader = *cart.loader;
    LoadingCart::Contents contents;
    for (const LoadingFile& file : cart.displayFilesToLoad) {
        // Each file gets a key, even one that is not queued because it is already loaded. Two
        // files with the same id share one key.
        contents[getFileUrl(file)] = {};
        if (Registry::get().find(file.url, file.tagPath))
            continue;
        if (file.isPictureOnly())
            loader.addImageFile(file.url, file.tagPath, file.tagVersion);
        else
            loader.addDisplayFile(file.url, file.tagPath, file.tagVersion,
                                  ApplicationDomainMgr::getInstance().createDomain(file.applicationDomainId));
    }
    for (const LoadingFile& file : cart.textFilesToLoad) {
        contents[getFileUrl(file)] = {};
        if (file.tagVersion == "NO-CACHE" || !Registry::get().find(file.url, file.tagPath))
            loader.addTxtFile(file.url, file.tagPath, file.tagVersion);
    }
    cart.init(std::move(contents));
    // Listening has to start before nextCart() calls load(), which can send COMPLETE at once.
    loader.addEventListener(VornLoaderEvent::ERROR, {this, &LoadingMgr::onLoadStaticFiles});
    loader.addEventListener(VornLoaderEvent::COMPLETE, {this, &LoadingMgr::onLoadStaticFiles});
}

template <class Service, class Request>
void LoadingMgr::runStage(const Ref<Service>& service, const LoadingCart::Names& names, Request request,
                          EventType end, Step next)
{
    if (!service && !names.empty())
        Log::trace("LoadingMgr skips {}: nothing is there to load it", text::join(names, ", "));
    if (!service || names.empty())
        return (this->*next)();

    // Set before the request, because the service may send its end event while still inside it.
    m_wait = {service, end, next};
    service->addEventListener(end, {this, &LoadingMgr::endStage});
    try {
        request(*service, names);
    } catch (const Error& error) {
        Log::warning("LoadingMgr: cannot load {}: {}", text::join(names, ", "), error.what());
        endStage();
    }
}

void LoadingMgr::endStage()
{
    // The wait is cleared before the next step runs, since that step may store a wait of its own.
    // A call that finds no wait does nothing.
    const Wait wait = std::exchange(m_wait, {});
    if (!wait.service)
        return;
    // A listener left on the service would let its later events end the wait of another stage or
    // cart.
    wait.service->removeEventListener(wait.end, {this, &LoadingMgr::endStage});
    (this->*wait.next)();
}

void LoadingMgr::onLoadStaticFiles(const VornLoaderEvent& event)
{
    VornLoader& loader = *m_curLoadingCart->loader;
    // Either event ends the file stage, and both listeners go, so that a later event of this queue
    // cannot start the string tables again.
    loader.removeEventListener(VornLoaderEvent::ERROR, {this, &LoadingMgr::onLoadStaticFiles});
    loader.removeEventListener(VornLoaderEvent::COMPLETE, {this, &LoadingMgr::onLoadStaticFiles});
    if (event.type() == VornLoaderEvent::ERROR)
        Log::warning("LoadingMgr: cannot load {}", url::forLog(event.description));

    runStage(
        ExtendedLocale::getInstance(), m_curLoadingCart->langFilesToLoad,
        [](auto& locale, const auto& names) { locale.loadFromCode(names); },
        ExtendedLocaleEvent::ALL_COMPLETE, &LoadingMgr::onLoadLangFiles);
}

void LoadingMgr::onLoadLangFiles()
{
    // Reached as well when the stage was skipped or its request failed, so the group counts as
    // done either way.
    m_curLoadingCart->dispatchProgress(LoadingCart::Group::Lang);
    runStage(
        SoundManager::getInstance(), m_curLoadingCart->soundFilesToLoad,
        [](auto& sounds, const auto& ids) { sounds.addSoundFiles(ids); }, SoundManagerEvent::COMPLETE,
        &LoadingMgr::onLoadSoundFiles);
}

void LoadingMgr::onLoadSoundFiles()
{
    m_curLoadingCart->dispatchProgress(LoadingCart::Group::Sound);
    runStage(
        FontManager::getInstance(), m_curLoadingCart->fontFilesToLoad,
        [](auto& fonts, const auto& packs) { fonts.addPacks(packs); }, FontManagerEvent::LOAD_COMPLETE,
        &LoadingMgr::onLoadFontFiles);
}

void LoadingMgr::onLoadFontFiles()
{
    m_curLoadingCart->dispatchProgress(LoadingCart::Group::Font);
    curCartLoaded();
}

void LoadingMgr::curCartLoaded()
{
    m_curLoadingCart->dispatchProgress();
    // The contents are filled in before READY, whose listeners read them. The cart is still the
    // current one while they run, so a cart that they add only joins the stack, and load() below
    // starts it.
    fillCart(*m_curLoadingCart);
    m_curLoadingCart->dispatchEvent(LoadingCartEvent(LoadingCartEvent::READY));
    releaseCurCart();
    load();
}

// The cart's queue may still be dispatching the event that led here.
void LoadingMgr::releaseCurCart()
{
    m_curLoadingCart->destroy();
    // Clearing the member makes isLoading() false, without which load() would not take the next
    // cart.
    retainForFrame(std::exchange(m_curLoadingCart, nullptr));
}

void LoadingMgr::fillCart(LoadingCart& cart)
{
    const auto& entries = Registry::get().entries;
    for (auto& [id, content] : cart.filesContent) {
        // An id with no entry keeps the unset value from initLoadingCart(), which is how a failed
        // file shows.
        if (const auto found = entries.find(id); found != entries.end())
            content = found->second.content;
    }
}

} // namespace glisk
