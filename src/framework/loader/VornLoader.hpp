#pragma once

#include "framework/loader/VornLoaderEvent.hpp"
#include "runtime/core/Value.hpp"
#include "runtime/events/EventDispatcher.hpp"

#include <deque>
#include <map>

namespace glisk {

class ClassScope;
class DisplayObject;
class ErrorEvent;
class LoaderView;
class XmlDocument;
struct RegistryEntry;
struct Response;

/// An instance is a queue that fetches texts, symbol libraries and pictures one at a time and reports with
/// VornLoaderEvent. The class holds the registry in which every finished or registered file is found.
///
/// A folder key (`tagPath`) names the setting that holds a file's folder, and a version tag (`tagVersion`)
/// the one that holds its cache suffix; the empty text stands for none. Files that are registered already
/// finish inside load(), so listen first. A file that fails stops the queue for good with "error" and no
/// "complete": listen for both, or call skipFailedFiles(). A queue keeps itself alive while it loads.
class VornLoader : public EventDispatcher
{
public:
    static constexpr int MAXRETRIES_PERFILE = 3;

    struct Infos
    {
        int total = 0;
        int display = 0;
        int txt = 0;
    };

    /// On by default. When off, a failing file is tried again and then left out.
    static bool crashOnIOError();
    static void setCrashOnIOError(bool crash);

    /// The id under which a queued file is registered.
    static std::string getIdUrl(std::string_view name, std::string_view tagPath = {});
    /// The address from which it is fetched.
    static std::string parseUrl(std::string_view url, bool version, std::string_view tagVersion = {},
                                std::string_view tagPath = {});

    /// A fetched text, a loaded display object, or what setContent() was given; else unset.
    static Value getContent(std::string_view name, std::string_view tagPath = {});
    /// A text, or a registered document written out; else the empty text.
    static std::string getText(std::string_view name, std::string_view tagPath = {});
    /// A registered document, or a text parsed afresh; else null. Throws Error for a malformed text.
    static Ref<XmlDocument> getXml(std::string_view name, std::string_view tagPath = {});
    /// A library's root clip or a picture's Bitmap; else null.
    static Ref<DisplayObject> getDisplay(std::string_view name, std::string_view tagPath = {});
    /// The scope that a library was loaded into, the application's for any other entry, null without one.
    static Ref<ClassScope> getApplicationDomain(std::string_view name, std::string_view tagPath = {});

    /// Registers under the id as it stands. An older entry stays unless `overwrite` is set.
    static void setContent(const std::string& id, Value content, bool overwrite = false);
    /// Parses an embedded file and registers the document. Throws Error when it is missing or malformed.
    static Ref<XmlDocument> loadXML(const std::string& id, std::string_view assetPath);
    static void removeContent(std::string_view name, std::string_view tagPath = {});
    /// Empties the registry.
    static void flush();

    /// The first scope that defines the class, of the entries in the order of their ids and then the
    /// application's; else null.
    static Ref<ClassScope> getValidDomain(std::string_view className);
    static std::map<std::string, Ref<LoaderView>> getAllSWFContents();
    static Infos getInfos();

    /// `version` allows a cache suffix on addresses.
    explicit VornLoader(bool version = true);
    ~VornLoader() override;

    /// While a load runs, each add sends "error" and answers false.
    bool addTxtFile(std::string url, std::string tagPath = {}, std::string tagVersion = {});
    /// A library or a picture. A library goes into `applicationDomain`, by default the application's scope.
    bool addDisplayFile(std::string url, std::string tagPath = {}, std::string tagVersion = {},
                        Ref<ClassScope> applicationDomain = nullptr);
    /// The same for an address from outside, which must be a picture and nothing else.
    bool addImageFile(std::string url, std::string tagPath = {}, std::string tagVersion = {});
    /// An embedded library or picture.
    bool addEmbedSWF(std::string name, std::string assetPath);

    /// From now on a file that fails is logged and left out, and the queue goes on after its "error".
    void skipFailedFiles() { m_skipsFailedFiles = true; }

    void load(int totalSize = -1);
    /// Both stop the transfer in progress and the progress events, and leave status() as it is.
    void close();
    void destroy();

    /// True from load() until "complete", and for ever after a failure.
    bool status() const { return m_status; }
    int getNbFilesToLoad() const { return static_cast<int>(m_files.size()); }

    void onLoadIOError(const ErrorEvent& event);

protected:
    void construct() override;

    /// Each is called before the outside listeners of its event.
    virtual void onLoadProgress(const VornLoaderEvent&) {}
    virtual void onCurrentLoadComplete(const VornLoaderEvent&) {}
    virtual void onLoadComplete(const VornLoaderEvent&) {}
    virtual void onEnd(const VornLoaderEvent&) {}
    virtual void onLoadError(const VornLoaderEvent& event);

private:
    struct File;

    /// Lets the runtime read the folder that the settings give for a file, when it is on this machine.
    static void allowConfiguredFolder(std::string_view name, std::string_view tagPath);

    bool add(File file);
    void setRunning(bool running);
    void loadNext();
    void fetch(std::unique_ptr<File> next);
    void onTextResponse(const Response& response);
    void onDisplayLoaded();
    void finishFile(RegistryEntry entry);
    void finishQueue();
    void retryOrSkip(std::unique_ptr<File> file);
    void reportProgress();

    std::deque<std::unique_ptr<File>> m_files;
    std::unique_ptr<File> m_current;
    std::vector<std::string> m_filesLoadedNames;
    bool m_version;
    bool m_skipsFailedFiles = false;
    bool m_status = false;
    bool m_running = false;
    int m_loadingInd = -1;
    int m_nbFiles = 0;
    double m_totalLoaded = 0;
    int m_totalSize = -1;
};

} // namespace glisk
