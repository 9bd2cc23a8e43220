/*
 * Loads a queue of files one after another and stores each result in the shared Registry. load()
 * starts loadNext(), which passes over files whose content is already there and gives the next one
 * to fetch(); its answer arrives in onTextResponse(), onDisplayLoaded() or onLoadIOError().
 * finishFile() stores a result and calls loadNext() again, until finishQueue() sends COMPLETE and
 * then END. m_current is the file being fetched, m_status refuses additions and a second load(),
 * and m_running lets the queue go on.
 */
#include "framework/loader/VornLoader.hpp"

#include "framework/event/VornErrorEvent.hpp"
#include "framework/gui/GUIDispatcher.hpp"
#include "framework/loader/Registry.hpp"
#include "framework/system/Config.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/io/LoaderView.hpp"
#include "runtime/io/Transfer.hpp"
#include "runtime/io/Url.hpp"

#include <set>

namespace glisk {
namespace {

constexpr std::string_view BYTE_ORDER_MARK = "\xEF\xBB\xBF";

/// Owns the queues that are loading, so that a caller need not.
struct RunningQueues
{
    std::set<Ref<VornLoader>> queues;
};

} // namespace

// A queued file along with what is fetching it. fetch() gives a Text file a transfer and the other
// kinds a view; progress() needs one of the two, so it may be asked only after fetch().
struct VornLoader::File
{
    enum class Kind
    {
        Text,
        Display,
        Image,
        Embedded
    };

    FileProgress progress() const
    {
        const auto of = [](const auto& loader) {
            return FileProgress{static_cast<double>(loader.bytesLoaded()),
                                static_cast<double>(loader.bytesTotal())};
        };
        return view ? of(*view) : of(*transfer);
    }

    Kind kind;
    std::string name;
    std::string tagPath = {};
    std::string tagVersion = {};
    Ref<ClassScope> applicationDomain = nullptr;
    std::string address = {};
    // Failures so far; the count stays with the file when it is fetched again.
    int retryAfterError = 0;
    Ref<Transfer> transfer = nullptr;
    Ref<LoaderView> view = nullptr;
};

VornLoader::VornLoader(bool version) : m_version(version) {}

// Defined here because destroying the owned files needs the complete File type.
VornLoader::~VornLoader() = default;

void VornLoader::construct()
{
    EventDispatcher::construct();
    addEventListener(VornLoaderEvent::PROGRESS, {this, &VornLoader::onLoadProgress});
    addEventListener(VornLoaderEvent::CURRENT_COMPLETE, {this, &VornLoader::onCurrentLoadComplete});
    addEventListener(VornLoaderEvent::COMPLETE, {this, &VornLoader::onLoadComplete});
    addEventListener(VornLoaderEvent::END, {this, &VornLoader::onEnd});
    addEventListener(VornLoaderEvent::ERROR, {this, &VornLoader::onLoadError});
}

bool VornLoader::addTxtFile(std::string url, std::string tagPath, std::string tagVersion)
{
    return add({File::Kind::Text, std::move(url), std::move(tagPath), std::move(tagVersion)});
}

bool VornLoader::addDisplayFile(std::string url, std::string tagPath, std::string tagVersion,
                                Ref<ClassScope> applicationDomain)
{
    return add({File::Kind::Display, std::move(url), std::move(tagPath), std::move(tagVersion),
                std::move(applicationDomain)});
}

bool VornLoader::addImageFile(std::string url, std::string tagPath, std::string tagVersion)
{
    return add({File::Kind::Image, std::move(url), std::move(tagPath), std::move(tagVersion)});
}

bool VornLoader::addEmbedSWF(std::string name, std::string assetPath)
{
    return add({.kind = File::Kind::Embedded, .name = std::move(name), .address = std::move(assetPath)});
}

bool VornLoader::add(File file)
{
    // Refusal comes as an ERROR event and a false result, not as an exception. m_status stays set
    // after close() or a failure that stops the queue, so such a queue takes no more files either.
    if (m_status) {
        dispatchEvent(VornLoaderEvent(VornLoaderEvent::ERROR, "ajout impossible, chargement en cours"));
        return false;
    }
    m_files.push_back(std::make_unique<File>(std::move(file)));
    return true;
}

void VornLoader::load(int totalSize)
{
    if (m_status)
        throw Error("VornLoader::load: this queue is loading or has failed; use a new one");
    m_status = true;
    // loadNext() raises the index before each file, which makes the first one 0.
    m_loadingInd = -1;
    m_nbFiles = getNbFilesToLoad();
    m_totalLoaded = 0;
    m_totalSize = totalSize;
    // Has to come before loadNext(), whose loop does not run unless m_running is set.
    setRunning(true);
    loadNext();
}

void VornLoader::close()
{
    // There is no current file between two files or after an error. Closing leaves m_status as it
    // is, so a queue closed while loading cannot be started again.
    if (m_current && m_current->transfer)
        m_current->transfer->close();
    if (m_current && m_current->view)
        m_current->view->close();
    setRunning(false);
}

void VornLoader::destroy()
{
    close();
}

void VornLoader::setRunning(bool running)
{
    m_running = running;
    auto& queues = runtime().state<RunningQueues>().queues;
    if (running) {
        queues.insert(ref(this));
        addEventListener(Event::ENTER_FRAME, {this, &VornLoader::reportProgress});
    } else {
        removeEventListener(Event::ENTER_FRAME, {this, &VornLoader::reportProgress});
        // The set may hold the last reference to this queue, and callers such as finishQueue()
        // still use it after the erase.
        retainForFrame(ref(this));
        queues.erase(ref(this));
    }
}

// A listener of "currentComplete" may close the queue.
void VornLoader::loadNext()
{
    while (m_running && !m_files.empty()) {
        auto file = std::move(m_files.front());
        m_files.pop_front();
        // Noted before the outcome is known, so the names sent with COMPLETE include files that
        // were already loaded and files that failed.
        m_filesLoadedNames.push_back(file->name);
        ++m_loadingInd;

        const RegistryEntry* entry = Registry::get().find(file->name, file->tagPath);
        // An entry whose content counts as false does not pass for loaded and is fetched again.
        if (!entry || !entry->content.toBool()) {
            fetch(std::move(file));
            return;
        }
        Log::trace("VornLoader::loadNext {} is already loaded", url::forLog(file->name));
        // The entry is read before the event goes out, because a listener may remove it from the
        // registry.
        m_totalLoaded += static_cast<double>(entry->bytes);
        dispatchEvent(
            VornLoaderEvent(VornLoaderEvent::CURRENT_COMPLETE, getIdUrl(file->name, file->tagPath)));
    }
    // A queue that was closed on the way sends neither COMPLETE nor END.
    if (m_running)
        finishQueue();
}

void VornLoader::fetch(std::unique_ptr<File> next)
{
    // Made current before anything starts, since the handlers find their file there.
    m_current = std::move(next);
    File& file = *m_current;
    // An embedded file already has its asset path as the address, so it needs neither a version
    // nor a folder.
    if (file.kind != File::Kind::Embedded) {
        file.address = parseUrl(file.name, m_version, file.tagVersion, file.tagPath);
        allowConfiguredFolder(file.name, file.tagPath);
    }
    if (file.kind == File::Kind::Text) {
        file.transfer = Transfer::start({file.address}, guarded(this, &VornLoader::onTextResponse));
        return;
    }
    file.view = make<LoaderView>();
    // The listeners go on before the load starts, so that its outcome cannot be missed.
    file.view->addEventListener(Event::COMPLETE, {this, &VornLoader::onDisplayLoaded});
    file.view->addEventListener(ErrorEvent::IO_ERROR, {this, &VornLoader::onLoadIOError});
    if (file.kind == File::Kind::Image)
        file.view->loadImage(file.address);
    else
        file.view->load(file.address, file.applicationDomain);
}

void VornLoader::onTextResponse(const Response& response)
{
    if (!response.ok()) {
        onLoadIOError(ErrorEvent(ErrorEvent::IO_ERROR, response.error));
        return;
    }
    std::string_view bytes = response.body;
    // A leading byte order mark would otherwise become the first character of the text. The byte
    // count below still includes it, as it was part of what was transferred.
    if (bytes.starts_with(BYTE_ORDER_MARK))
        bytes.remove_prefix(BYTE_ORDER_MARK.size());
    finishFile({RegistryEntry::Kind::Text, text::valid(bytes), response.body.size()});
}

void VornLoader::onDisplayLoaded()
{
    // Held here because finishFile() drops m_current and its reference to the view.
    const Ref<LoaderView> view = m_current->view;
    view->removeEventListener(Event::COMPLETE, {this, &VornLoader::onDisplayLoaded});
    view->removeEventListener(ErrorEvent::IO_ERROR, {this, &VornLoader::onLoadIOError});

    Sprite* root = view->content()->asSprite();
    // Only the children go; the root itself still becomes the content of the entry.
    if (Config::fields().cleanLoadersStages && root && root->numChildren() > 0) {
        Log::trace("VornLoader::onDisplayLoaded empties the root of {}", url::forLog(view->address()));
        root->removeChildren();
    }
    finishFile({RegistryEntry::Kind::Display, Value::object(view->content()), view->bytesTotal(), view});
}

void VornLoader::finishFile(RegistryEntry entry)
{
    // The id is built while m_current still exists.
    const std::string id = getIdUrl(m_current->name, m_current->tagPath);
    // The file stops being current as its bytes join the total, so reportProgress() cannot count
    // them twice.
    m_current.reset();
    m_totalLoaded += static_cast<double>(entry.bytes);
    // Stored before the event, so that a listener of CURRENT_COMPLETE can already read the
    // content.
    Registry::get().entries[id] = std::move(entry);
    dispatchEvent(VornLoaderEvent(VornLoaderEvent::CURRENT_COMPLETE, id));
    loadNext();
}

void VornLoader::finishQueue()
{
    // Cleared before the events, so a listener of COMPLETE can add files to this queue again.
    m_status = false;
    setRunning(false);
    // Taking the names out leaves an empty list for another run.
    const std::string names = text::join(std::exchange(m_filesLoadedNames, {}), ",");
    dispatchEvent(VornLoaderEvent(VornLoaderEvent::COMPLETE, names));
    dispatchEvent(VornLoaderEvent(VornLoaderEvent::END));
}

void VornLoader::onLoadIOError(const ErrorEvent& event)
{
    if (!m_current)
        return;
    // With the shared flag off, a failure sends no ERROR: the file is tried again or passed over,
    // and the queue can still reach COMPLETE.
    if (!crashOnIOError()) {
        retryOrSkip(std::move(m_current));
        return;
    }
    // Taken out before the events, so a listener that closes the queue does not touch the failed
    // file.
    const auto file = std::move(m_current);
    const std::string address = url::forLog(file->address);
    Log::trace("on load IO error");
    Log::trace("file load error = {} \n {}: {}", address, event.type(), event.text);
    dispatchEvent(VornLoaderEvent(VornLoaderEvent::ERROR, file->name));
    GUIDispatcher::getInstance().dispatchEvent(
        VornIOErrorEvent(VornIOErrorEvent::IO_ERROR, "0.0",
                         fmt::format("{} file load error = {} \n{} \n{}", Config::fields().mainPath,
                                     file->address, event.type(), event.text)));
    // Stopping here leaves m_status set, and a later load() on this queue throws. A queue that
    // skips failed files sends one ERROR for each of them and goes on, unless a listener has
    // closed it.
    if (!m_skipsFailedFiles)
        return destroy();
    Log::warning("Cannot load {}; going on without it ({})", url::forLog(file->name), event.text);
    loadNext();
}

void VornLoader::retryOrSkip(std::unique_ptr<File> file)
{
    Log::trace("VornLoader::onLoadIOError tries to go on");
    const int failures = ++file->retryAfterError;
    // The limit counts all tries, the first included. With a limit of 3, failures 1 and 2 fetch
    // the file again and failure 3 gives it up.
    if (failures < MAXRETRIES_PERFILE) {
        Log::trace("VornLoader::onLoadIOError retries {} ({}/{})", url::forLog(file->name), failures,
                   MAXRETRIES_PERFILE);
        fetch(std::move(file));
    } else {
        Log::warning("VornLoader::onLoadIOError gives up {} after {} tries", url::forLog(file->name),
                     failures);
        // The file gets no registry entry and no CURRENT_COMPLETE, but its name stays in the list
        // for COMPLETE.
        loadNext();
    }
}

void VornLoader::onLoadError(const VornLoaderEvent& event)
{
    Log::trace("VornLoader::onLoadError {}", url::forLog(event.description));
}

void VornLoader::reportProgress()
{
    // Frames that fall between two files report nothing.
    if (!m_current)
        return;
    const FileProgress file = m_current->progress();
    // The bytes of finished files and of the current one add up, while the total is whatever
    // load() was given. Files count in fractions: the third file, index 2, half loaded gives 2.5.
    // While its size is unknown, its share is 0, which also avoids dividing by zero.
    const QueueProgress queue{.loaded = m_totalLoaded + file.loaded,
                              .total = static_cast<double>(m_totalSize),
                              .filesLoaded = m_loadingInd + (file.total > 0 ? file.loaded / file.total : 0),
                              .nbFiles = m_nbFiles};
    dispatchEvent(VornLoaderEvent(VornLoaderEvent::PROGRESS, m_current->name, file, queue));
}

} // namespace glisk
