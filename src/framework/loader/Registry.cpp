/*
 * Keeps everything the queues have loaded in one map from id to entry, and implements the
 * VornLoader operations that read, set and remove it. Most lookups take a name and folder key and
 * turn them into an id, while setContent() and loadXML() take the id itself.
 * VornLoader::finishFile() writes to the same map, so a later queue finds what an earlier one
 * loaded.
 */
#include "framework/loader/Registry.hpp"

#include "framework/loader/VornLoader.hpp"
#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/io/LoaderView.hpp"
#include "runtime/io/Url.hpp"
#include "runtime/io/XmlDocument.hpp"
#include "runtime/library/ClassScope.hpp"

namespace glisk {
namespace {

Ref<ClassScope> scopeOf(const RegistryEntry& entry)
{
    // Text, contents set by hand and views without a scope fall back to the application's own
    // classes.
    return entry.view && entry.view->scope() ? entry.view->scope() : ref(&runtime().classes());
}

void unload(const std::string& id, const RegistryEntry& entry)
{
    if (!entry.view)
        return;
    Log::trace("VornLoader::unload {}", url::forLog(id));
    entry.view->unload();
}

} // namespace

Registry& Registry::get()
{
    return runtime().state<Registry>();
}

const RegistryEntry* Registry::find(std::string_view name, std::string_view tagPath) const
{
    const auto found = entries.find(VornLoader::getIdUrl(name, tagPath));
    // The pointer stays valid while other entries are added or removed, but not once its own entry
    // is gone.
    return found == entries.end() ? nullptr : &found->second;
}

bool VornLoader::crashOnIOError()
{
    return Registry::get().crashOnIOError;
}

void VornLoader::setCrashOnIOError(bool crash)
{
    Registry::get().crashOnIOError = crash;
}

Value VornLoader::getContent(std::string_view name, std::string_view tagPath)
{
    const RegistryEntry* entry = Registry::get().find(name, tagPath);
    return entry ? entry->content : Value();
}

std::string VornLoader::getText(std::string_view name, std::string_view tagPath)
{
    const Value content = getContent(name, tagPath);
    // A stored document is written out as text; any other content that is not text gives the empty
    // string.
    if (const auto document = as<XmlDocument>(content.toObject()))
        return document->toString();
    return content.isText() ? content.toString() : "";
}

Ref<XmlDocument> VornLoader::getXml(std::string_view name, std::string_view tagPath)
{
    const Value content = getContent(name, tagPath);
    // Text is parsed anew on each call, whereas an entry that holds a document hands it out
    // without parsing.
    return content.isText() ? XmlDocument::parse(content.toString()) : as<XmlDocument>(content.toObject());
}

Ref<DisplayObject> VornLoader::getDisplay(std::string_view name, std::string_view tagPath)
{
    return as<DisplayObject>(getContent(name, tagPath).toObject());
}

Ref<ClassScope> VornLoader::getApplicationDomain(std::string_view name, std::string_view tagPath)
{
    const RegistryEntry* entry = Registry::get().find(name, tagPath);
    // Null means that nothing is registered under the name; an entry that is no library still
    // gives the application's scope.
    if (!entry)
        return nullptr;
    if (!entry->view)
        Log::trace("VornLoader::getApplicationDomain {} is not a library", url::forLog(name));
    return scopeOf(*entry);
}

void VornLoader::setContent(const std::string& id, Value content, bool overwrite)
{
    auto& entries = Registry::get().entries;
    if (!overwrite && entries.contains(id)) {
        Log::trace("VornLoader::setContent {} is already loaded or set", url::forLog(id));
        return;
    }
    // The entry becomes a Holder of 0 bytes with no view. A queue that meets this id skips the
    // file and adds nothing to its loaded bytes, unless the content counts as false, in which case
    // it fetches the file.
    entries[id] = {.content = std::move(content)};
    Log::trace("VornLoader::setContent {} is loaded", url::forLog(id));
}

Ref<XmlDocument> VornLoader::loadXML(const std::string& id, std::string_view assetPath)
{
    auto document = XmlDocument::parseAsset(assetPath);
    setContent(id, Value::object(document));
    return document;
}

void VornLoader::removeContent(std::string_view name, std::string_view tagPath)
{
    // The entry leaves the map before its view is unloaded, so code that runs during the unloading
    // no longer finds it. An unknown id gives an empty node and nothing happens.
    if (const auto removed = Registry::get().entries.extract(getIdUrl(name, tagPath)))
        unload(removed.key(), removed.mapped());
}

void VornLoader::flush()
{
    // The registry is already empty when the first view is unloaded, and the loop walks the old
    // map, which new entries cannot disturb.
    for (const auto& [id, entry] : std::exchange(Registry::get().entries, {}))
        unload(id, entry);
}

Ref<ClassScope> VornLoader::getValidDomain(std::string_view className)
{
    for (const auto& [id, entry] : Registry::get().entries) {
        // The first match in id order wins. An entry without a scope of its own tests the
        // application's classes, which can therefore win over a library with a later id.
        if (auto scope = scopeOf(entry); scope->find(className))
            return scope;
    }
    return runtime().classes().find(className) ? ref(&runtime().classes()) : nullptr;
}

std::map<std::string, Ref<LoaderView>> VornLoader::getAllSWFContents()
{
    std::map<std::string, Ref<LoaderView>> views;
    for (const auto& [id, entry] : Registry::get().entries) {
        if (entry.view)
            views[id] = entry.view;
    }
    return views;
}

VornLoader::Infos VornLoader::getInfos()
{
    Infos infos;
    for (const auto& [id, entry] : Registry::get().entries) {
        // Holders count in the total alone, so the total can exceed display and txt together.
        ++infos.total;
        infos.display += entry.kind == RegistryEntry::Kind::Display;
        infos.txt += entry.kind == RegistryEntry::Kind::Text;
    }
    return infos;
}

} // namespace glisk
