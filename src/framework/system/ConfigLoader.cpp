/*
 * Fills Config from XML files, with the launch parameters laid over them. init() stops the parent
 * timeline and queues the files; when the loader completes, each file is read, parsed element by
 * element into Config, and the launch parameters are written again. A single `config` file leads
 * straight to next(), while a list announces its end with an event that init() has tied to next().
 * The paths and the current document are members, so each load replaces those of the one before.
 */
#include "framework/system/ConfigLoader.hpp"

#include "framework/loader/VornLoader.hpp"
#include "framework/system/Config.hpp"
#include "framework/templates/TimelineMove.hpp"
#include "framework/utils/UtilsDevice.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/core/Numbers.hpp"
#include "runtime/core/Text.hpp"
#include "runtime/display/MovieClip.hpp"
#include "runtime/io/Transfers.hpp"
#include "runtime/io/Url.hpp"
#include "runtime/io/XmlDocument.hpp"

namespace glisk {
namespace {

const Value& launchParameters()
{
    return runtime().settings().launchParameters;
}

// Runs before loading and again after each parsed document, so a launch parameter wins over a
// file. Empty ones are skipped and don't erase a setting.
void writeLaunchParameters()
{
    for (const auto& [name, value] : launchParameters().entries()) {
        if (!value.toString().empty())
            Config::set(name, value.toString());
    }
}

/// A comment may cut an element's text into several nodes.
std::string textOf(pugi::xml_node element)
{
    std::string whole;
    // Joins the direct text and CDATA nodes: "ab", a comment and "cd" give "abcd". Text inside
    // nested elements is not taken, and trimming happens once, on the whole.
    for (const pugi::xml_node node : element.children())
        whole += node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata ? node.value() : "";
    return std::string(text::trim(whole));
}

// An empty element yields the launch parameter. A typed element is converted from its own content,
// and an untyped one gives way to a parameter that is set. "Boolean" accepts exactly "true", so
// "TRUE" gives false; "Array" turns "en,fr" into two texts.
Value valueOf(pugi::xml_node element, const Value& parameter)
{
    const std::string content = textOf(element);
    const std::string_view type = element.attribute("type").value();
    if (content.empty())
        return parameter;
    if (type == "Number")
        return parseNumber(content);
    if (type == "Boolean")
        return content == "true";
    if (type == "Array")
        return text::split(content, ",");
    return parameter.isSet() ? parameter : Value(content);
}

/// Null for a file that is malformed, or whose failure to load the queue has logged.
Ref<XmlDocument> readFile(const std::string& path)
{
    try {
        return VornLoader::getXml(path);
    } catch (const Error& error) {
        Log::warning("ConfigLoader::description xml not well-formed: {}: {}", url::forLog(path),
                     error.what());
        return nullptr;
    }
}

} // namespace

void ConfigLoader::construct()
{
    VornComponent::construct();
    findVersion();
}

void ConfigLoader::findVersion()
{
    ConfigFields& config = Config::fields();
    // A version that differs from the default means the descriptor was read, or the version was
    // set by other code; the bundle id is then left alone too. An empty versionNumber keeps the
    // default, so the next loader reads the descriptor again.
    if (config.version != ConfigFields().version)
        return;
    const auto descriptor = XmlDocument::parseAsset(DESCRIPTOR);
    if (const std::string version = textOf(descriptor->root().child("versionNumber")); !version.empty())
        config.version = version;
    config.bundleID = (UtilsDevice::isAndroid() ? "air." : "") + textOf(descriptor->root().child("id"));
    Log::trace("current version:{}", config.version);
    Log::trace("current bundle:{}", config.bundleID);
}

void ConfigLoader::setParameter(std::string_view name, const Value& value)
{
    if (name == "config")
        m_config = value.toString();
    else if (name == "tagPath")
        m_tagPath = value.toString();
    else if (name == "standAlonePath")
        m_standAlonePath = value.toString();
    else if (name == "gotoAnd")
        m_gotoAnd = value.toString();
    else if (name == "label")
        m_label = value.toString();
    else if (name == "configs")
        m_configs = value.toBool() ? text::split(value.toString(), ",") : std::vector<std::string>();
    else
        VornComponent::setParameter(name, value);
}

void ConfigLoader::init()
{
    if (stage()) {
        if (auto* timeline = dynamic_cast<MovieClip*>(parent()))
            timeline->stop();
        Config::fields().stage = stage();
    }
    // An address that was set earlier is kept.
    if (Config::fields().stageUrl.empty())
        Config::fields().stageUrl = runtime().device().url;
    writeLaunchParameters();

    if (m_config.empty()) {
        // Must come before the call below, which can send the event before it returns.
        addEventListener(ConfigLoaderEvent::MANUAL_LOAD_COMPLETE, {this, &ConfigLoader::next});
        manualLoadConfig(m_configs);
    } else {
        queue({getPathConfig(m_config)}, false);
    }
}

void ConfigLoader::manualLoadConfig(const std::vector<std::string>& names)
{
    if (stage()) {
        Config::fields().stage = stage();
        writeLaunchParameters();
    }
    if (names.empty())
        return;
    std::vector<std::string> paths;
    paths.reserve(names.size());
    for (const std::string& name : names)
        paths.push_back(getPathConfig(name));
    queue(std::move(paths), true);
}

// Each text is applied before the next is parsed, so when one throws, those ahead of it are
// already in Config. The timeline is not moved.
void ConfigLoader::addXmlsToConfig(const std::vector<std::string>& texts)
{
    for (const std::string& text : texts) {
        m_xml = XmlDocument::parse(text);
        parseConfig(true);
    }
}

// The list is kept, since "complete" cannot tell a comma in a name from one between names.
void ConfigLoader::queue(std::vector<std::string> paths, bool manual)
{
    runtime().state<Transfers>().allowFolder(folder());
    m_paths = std::move(paths);
    // filesLeftOut() speaks of the latest load, so the list is emptied here and filled by
    // doOnLoadXML().
    m_filesLeftOut.clear();
    const auto loader = make<VornLoader>();
    loader->skipFailedFiles();
    for (const std::string& path : m_paths)
        loader->addTxtFile(path, {}, "NO-CACHE");
    loader->addEventListener(VornLoaderEvent::COMPLETE,
                             {this, manual ? &ConfigLoader::onManualLoadXML : &ConfigLoader::onLoadXML});
    loader->load();
}

void ConfigLoader::onLoadXML(const VornLoaderEvent&)
{
    // A copy is passed because next() may lead to another load, which would replace m_paths while
    // the path is still in use.
    doOnLoadXML(std::string(m_paths.front()), false);
}

void ConfigLoader::onManualLoadXML(const VornLoaderEvent&)
{
    // Walks a copy for the same reason. Files are applied in the order given, so a later one
    // overrides an earlier one.
    for (const std::string& path : std::vector(m_paths))
        doOnLoadXML(path, true);
    dispatchEvent(ConfigLoaderEvent(ConfigLoaderEvent::MANUAL_LOAD_COMPLETE));
}

void ConfigLoader::doOnLoadXML(const std::string& path, bool manual)
{
    m_xml = readFile(path);
    // A lone file that can't be read still sends the timeline on; in a list, the closing event
    // does that after the last file.
    if (!m_xml) {
        m_filesLeftOut.push_back(path);
        if (!manual)
            next();
    } else if (stage()) {
        parseConfig(manual);
    }
}

void ConfigLoader::parseConfig(bool manual)
{
    // The element's name is the setting's name. Comments and other nodes that are not elements are
    // passed over.
    for (const pugi::xml_node element : m_xml->root().children()) {
        if (element.type() == pugi::node_element)
            Config::set(element.name(),
                        valueOf(element, stage() ? launchParameters()[element.name()] : Value()));
    }
    // Needed after the loop because typed elements ignore the parameter: with 3 in a "Number"
    // element and "5" at launch, the setting ends as 5.
    writeLaunchParameters();
    if (!manual)
        next();
}

void ConfigLoader::next(const Event*)
{
    // Unsubscribes so that a later manualLoadConfig() doesn't move the timeline again.
    removeEventListener(ConfigLoaderEvent::MANUAL_LOAD_COMPLETE, {this, &ConfigLoader::next});
    moveTimeline(parent(), m_gotoAnd, m_label);
}

std::string ConfigLoader::folder() const
{
    // With the default tag "xml" this reads the launch parameter "xmlPath".
    const std::string given = launchParameters()[m_tagPath + "Path"].toString();
    return given.empty() ? m_standAlonePath : given;
}

std::string ConfigLoader::getPathConfig(const std::string& name) const
{
    // The folder is expected without a closing slash: "data" and "config.xml" give
    // "data/config.xml".
    return folder().empty() ? name : folder() + "/" + name;
}

} // namespace glisk
