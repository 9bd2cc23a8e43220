#pragma once

#include "framework/templates/VornComponent.hpp"

namespace glisk {

class VornLoaderEvent;
class XmlDocument;

class ConfigLoaderEvent : public Event
{
public:
    static constexpr EventType MANUAL_LOAD_COMPLETE = "ConfigLoaderEvent.manualloadcomplete";

    explicit ConfigLoaderEvent(EventType type, std::string about = {})
        : Event(type), description(std::move(about))
    {}

    std::string description;
};

/// Fills Config from configuration files and the launch parameters; it must be on the stage to read a file.
/// The first one made also reads the package descriptor. A file that is missing or malformed is logged
/// and left out.
///
/// Placed on a timeline, it stops it, loads, and sends it on. Its parameters: `config` (one file) or else
/// `configs` (several, with commas between); `tagPath` (followed by "Path", the launch parameter that
/// gives their folder) or else `standAlonePath`; `label` (where to go) and `gotoAnd` ("Stop" or "Play").
class ConfigLoader : public VornComponent
{
public:
    static constexpr std::string_view DESCRIPTOR = "config/application.xml";

    /// Reads the files in order, then sends MANUAL_LOAD_COMPLETE: inside the call when all are registered
    /// with VornLoader, and never for an empty list.
    void manualLoadConfig(const std::vector<std::string>& names);
    /// Reads each text as a file. Throws Error for one that is malformed.
    void addXmlsToConfig(const std::vector<std::string>& texts);
    /// The paths of the latest load that were missing or malformed.
    const std::vector<std::string>& filesLeftOut() const { return m_filesLeftOut; }

protected:
    void construct() override;
    void setParameter(std::string_view name, const Value& value) override;
    void init() override;

    virtual void doOnLoadXML(const std::string& path, bool manual);
    virtual void onLoadXML(const VornLoaderEvent& event);
    virtual void onManualLoadXML(const VornLoaderEvent& event);
    virtual void parseConfig(bool manual);
    /// Sends the parent timeline on.
    virtual void next(const Event* event = nullptr);
    virtual std::string getPathConfig(const std::string& name) const;

private:
    static void findVersion();
    std::string folder() const;
    void queue(std::vector<std::string> paths, bool manual);

    std::string m_config;
    std::string m_tagPath = "xml";
    std::string m_standAlonePath;
    std::string m_gotoAnd = "Stop";
    std::string m_label;
    std::vector<std::string> m_configs = {"config.xml"};

    /// Those of the latest load.
    std::vector<std::string> m_paths;
    std::vector<std::string> m_filesLeftOut;
    Ref<XmlDocument> m_xml;
};

} // namespace glisk
