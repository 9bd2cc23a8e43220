#pragma once

#include "framework/loader/LoadingCartEvent.hpp"
#include "framework/loader/LoadingFile.hpp"
#include "runtime/core/Value.hpp"
#include "runtime/events/EventDispatcher.hpp"

#include <map>

namespace glisk {

class VornLoader;
class VornLoaderEvent;

/// What one screen or element needs before it can show. READY may come inside addLoadingCart(), so listen
/// first; then read each file from VornLoader or from `filesContent`.
///
///     const auto cart = make<LoadingCart>(LoadingCart::Files{LoadingFile::picture(thumb, "pathShopThumb")});
///     cart->addEventListener(LoadingCartEvent::READY, {this, &Label::onThumbReady});
///     LoadingMgr::getInstance().addLoadingCart(cart);
class LoadingCart : public EventDispatcher
{
public:
    using Files = std::vector<LoadingFile>;
    using Names = std::vector<std::string>;
    /// By registry id; unset for a file that is not loaded.
    using Contents = std::map<std::string, Value>;

    /// What a service loads for the cart, after its files.
    enum class Group
    {
        None,
        Lang,
        Sound,
        Font
    };

    explicit LoadingCart(Files displayFiles = {}, Files textFiles = {}, Names stringTables = {},
                         Names soundSections = {}, Names fontPacks = {});

    void init(Contents contents) { filesContent = std::move(contents); }
    /// Sends PROGRESS for the queue's "progress" or "complete".
    void dispatchProgress(const VornLoaderEvent& event);
    /// Counts the group as done, and sends PROGRESS.
    void dispatchProgress(Group done = Group::None);
    /// Stops listening to the queue.
    void destroy();

    Ref<VornLoader> loader;
    Contents filesContent;
    const Files displayFilesToLoad;
    const Files textFilesToLoad;
    const Names langFilesToLoad;
    const Names soundFilesToLoad;
    const Names fontFilesToLoad;
    const int nbAssetsFiles;
    int nbLoadedFiles = 0;
    const int nbFiles;

protected:
    void construct() override;
    /// Answers whether it is a group.
    bool testAddLoadedFiles(Group group);

private:
    void onQueueEvent(const VornLoaderEvent& event) { dispatchProgress(event); }
    void sendFraction(double filesDone);
};

} // namespace glisk
