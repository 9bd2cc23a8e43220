#pragma once

#include "runtime/core/Value.hpp"

namespace glisk {

class Class;
class Event;
class LoaderView;
class Sprite;
class XmlDocument;

/// What the application and the authoring panel tell each other.
struct PanelSettings
{
    /// The registered subclasses of ABitmapMovieClipsXML and AStateContainersXML.
    const Class* as_Bmc_Class = nullptr;
    const Class* as_States_Class = nullptr;
    std::string xmlFileName = "BitmapMovieClips.xml";
    std::string xml_States_FileName = "StateContainers.xml";
    /// The least share of a frame's bits that a crop of its own must save.
    double bmpMCResize_RelativeMinimumGain = 0;
    /// A file that lists the libraries for the panel, and whether it works from that.
    std::string swfListFileName = "swfList.txt";
    bool useswfList = false;
    bool visibleRedButton = true;
    /// The libraries that the panel does not load.
    std::vector<std::string> swfLoadingExceptionList{"",
                                                     "BMCPanel.symbols",
                                                     "CheatPanel.symbols",
                                                     "preload.symbols",
                                                     "playerProductInstall.symbols",
                                                     "root.symbols"};
    /// The bitmap clips that it does not parse, those that it does not crop, and the state containers that
    /// it does not parse.
    std::vector<std::string> bmpMCParsingExceptionList;
    std::vector<std::string> bmpMCResizeExceptionList;
    std::vector<std::string> statesParsingExceptionList;
};

/// The application's side of the authoring panel, a tool that prepares the descriptions of bitmap clips
/// and state containers. Call load() and then initialize(), both before the BitmapGenerator is made.
/// An instance only marks that a panel manager exists.
class ABMCPanelMgr : public Object
{
public:
    /// Gets the unset value in place of an argument that is not true.
    using Callback = std::function<void(const Value& params)>;

    /// Values of the setting `debugGenerateBMC`: descriptions are read, or are being prepared.
    static constexpr int DESCRIBED_MODE = 0;
    static constexpr int AUTHORING_MODE = 1;

    static constexpr const char* xmlMainNode = "BitmapMovieClips";
    static constexpr const char* xmlBMCNode = "bmpMc";
    static constexpr const char* xml_States_MainNode = "StateContainers";
    static constexpr const char* xml_States_Node = "stateContainer";
    static constexpr const char* xml_State_Node = "state";

    static PanelSettings& settings();
    /// The one made last; null before the first.
    static Ref<ABMCPanelMgr> getInstance();

    /// In the authoring mode, loads the panel's library into the application's scope and shows it at the
    /// right of `container`, if there is one. Otherwise makes a ready panel manager and an idle view.
    static Ref<LoaderView> load(Sprite* container, const std::string& rootSWFName,
                                const std::string& path = {},
                                const std::string& fileName = "BMCPanel.symbols");
    /// Registers the description classes, either of which may be null, and reads the states. The callback
    /// runs inside the call when a ready panel manager exists, and stays pending otherwise.
    static void initialize(const Class* bmcDescClass, const Class* statesDescClass, Callback callback = {},
                           Value params = {});

    explicit ABMCPanelMgr(bool ready = true) : m_ready(ready) {}

    virtual void switchOpenClose() {}

protected:
    void construct() override;
    virtual Ref<XmlDocument> createStateXMLContent(Ref<XmlDocument> xml) { return xml; }

    static void setReady(bool ready);
    static void loadStateXMLDescriptions();
    static void onStateXMLDescriptionListLoaded();
    /// The same as a listener for a file loader's "end".
    void onStatesFileLoaded(const Event& event);
    static void callInitCallBack();

private:
    static void callInitCallBackIfReady();

    bool m_ready;
};

} // namespace glisk
