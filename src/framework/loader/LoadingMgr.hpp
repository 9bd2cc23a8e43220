#pragma once

#include "framework/loader/LoadingCart.hpp"

#include <deque>

namespace glisk {

/// Loads carts one at a time, in the order they were added: first a cart's files, then its string tables,
/// sound sections and font packs. Whatever fails is left out, and the cart becomes ready all the same.
class LoadingMgr : public EventDispatcher
{
public:
    static LoadingMgr& getInstance();

    /// Starts the cart inside the call when no other is in progress. A cart is added once.
    void addLoadingCart(Ref<LoadingCart> cart);
    Value getContent(std::string_view name, std::string_view tagPath = {}) const;
    bool isLoading() const { return m_curLoadingCart != nullptr; }

protected:
    void initLoadingCart(LoadingCart& cart);
    void onLoadStaticFiles(const VornLoaderEvent& event);
    void onLoadLangFiles();
    void onLoadSoundFiles();
    void onLoadFontFiles();
    static std::string getFileUrl(const LoadingFile& file);
    void load();
    void nextCart();
    void curCartLoaded();
    void releaseCurCart();
    static void fillCart(LoadingCart& cart);

private:
    using Step = void (LoadingMgr::*)();

    /// Has a service load `names`, and goes on with `next` at its event `end`; at once when there is nothing
    /// to load, no such service, or the request throws.
    template <class Service, class Request>
    void runStage(const Ref<Service>& service, const LoadingCart::Names& names, Request request,
                  EventType end, Step next);
    void endStage();

    /// The service that the cart in progress waits for.
    struct Wait
    {
        Ref<EventDispatcher> service;
        EventType end;
        Step next = nullptr;
    };

    std::deque<Ref<LoadingCart>> m_loadStack;
    Ref<LoadingCart> m_curLoadingCart;
    Wait m_wait;
};

} // namespace glisk
