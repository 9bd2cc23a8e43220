/*
 * Keeps a table of handlers by target and event type, and changes it together with the target's
 * own listeners. Adding and removing ask isListened() first, so a handler is recorded once at most
 * for a target and type. Each record holds a reference to its target, which keeps the plain
 * pointer used as the key valid until forget() erases both.
 */
#include "framework/tools/ListenerManager.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/display/DisplayObject.hpp"

#include <algorithm>

namespace glisk {

namespace {

std::string describe(const EventDispatcher& target)
{
    const auto* shown = dynamic_cast<const DisplayObject*>(&target);
    return fmt::format("[{} {}]", shown ? shown->className() : "object", static_cast<const void*>(&target));
}

} // namespace

ListenerManager& ListenerManager::getInstance()
{
    return runtime().state<ListenerManager>();
}

bool ListenerManager::addEventListener(EventDispatcher& target, EventType type, const Listener& handler)
{
    if (isListened(target, type, handler)) {
        Log::trace("WARNING : ListenerManager::addEventListener() ; déjà attaché!");
        return false;
    }
    Record& record = m_mapListener[&target];
    record.target = ref(&target);
    record.handlersByType[std::string(type)].push_back(handler);
    target.addEventListener(type, handler);
    return true;
}

bool ListenerManager::removeEventListener(EventDispatcher& target, EventType type, const Listener& handler)
{
    if (!isListened(target, type, handler)) {
        Log::trace("WARNING : ListenerManager::removeEventListener() ; non attaché!");
        return false;
    }
    target.removeEventListener(type, handler);
    clearMap(target, type, handler);
    return true;
}

bool ListenerManager::cleanTarget(EventDispatcher& target)
{
    const auto record = m_mapListener.find(&target);
    if (record == m_mapListener.end()) {
        Log::trace("ListenerManager::cleanTarget() {} n'est pas écouté!", describe(target));
        return false;
    }
    // Walks the lists inside the record, so forget() has to wait until the loop is done.
    for (const auto& [type, handlers] : record->second.handlersByType) {
        for (const Listener& handler : handlers)
            target.removeEventListener(type, handler);
    }
    forget(target);
    return true;
}

// Looks only in the table: a handler that was added to the target directly counts as not attached.
bool ListenerManager::isListened(const EventDispatcher& target, EventType type, const Listener& handler) const
{
    const auto record = m_mapListener.find(&target);
    if (record == m_mapListener.end())
        return false;
    const auto& byType = record->second.handlersByType;
    const auto handlers = byType.find(std::string(type));
    return handlers != byType.end() && std::ranges::count(handlers->second, handler) > 0;
}

void ListenerManager::dump() const
{
    for (const auto& [target, record] : m_mapListener) {
        for (const auto& [type, handlers] : record.handlersByType)
            Log::trace("{} :: {}", describe(*target), type);
    }
}

void ListenerManager::clearMap(const EventDispatcher& target, EventType type, const Listener& handler)
{
    // The listener must be recorded, since at() throws for an unknown target or type;
    // removeEventListener() checks that beforehand.
    auto& byType = m_mapListener.at(&target).handlersByType;
    std::erase(byType.at(std::string(type)), handler);
    std::erase_if(byType, [](const auto& entry) { return entry.second.empty(); });
    if (byType.empty())
        forget(target);
}

void ListenerManager::forget(const EventDispatcher& target)
{
    // Erasing the record may drop the last counted reference to the target while the callers still
    // use it through a plain one, so it is handed to retainForFrame() first.
    retainForFrame(m_mapListener.at(&target).target);
    m_mapListener.erase(&target);
}

} // namespace glisk
