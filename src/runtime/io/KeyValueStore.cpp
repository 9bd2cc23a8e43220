/*
 * Keeps named maps in JSON files, one file for each store, read whole when the store is made and
 * rewritten whole by flush(). m_written stands for what the disk holds, and comparing m_data with
 * it tells whether a write is due.
 */
#include "runtime/io/KeyValueStore.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/io/Json.hpp"
#include "runtime/io/Storage.hpp"
#include "runtime/io/Url.hpp"

namespace glisk {
namespace {

struct OpenStores : System
{
    void flush() override
    {
        for (const auto& [name, store] : stores)
            store->flush();
    }

    std::map<std::string, Ref<KeyValueStore>> stores;
};

} // namespace

Ref<KeyValueStore> KeyValueStore::open(const std::string& name)
{
    // Opening a name again returns the same object, so two users of a store cannot overwrite each
    // other's changes.
    auto& stores = runtime().state<OpenStores>().stores;
    if (!stores.contains(name))
        stores.emplace(name, make<KeyValueStore>(name));
    return stores.at(name);
}

KeyValueStore::KeyValueStore(const std::string& name) : m_file("stores/" + url::encode(name) + ".json") {}

void KeyValueStore::construct()
{
    auto& storage = runtime().state<Storage>();
    try {
        const Value stored = json::decode(storage.read(m_file).value_or("{}"));
        if (!stored.isMap())
            throw Error("it does not hold a map");
        m_data = m_written = stored;
    } catch (const Error& error) {
        // Both maps are still empty here, so nothing is written until the new data differs.
        storage.setAside(m_file, error.what());
    }
}

void KeyValueStore::flush()
{
    if (m_data == m_written)
        return;
    // After a failed write m_written stays behind, so the next flush() tries again.
    if (runtime().state<Storage>().writeNow(m_file, json::encode(m_data)))
        m_written = m_data;
}

void KeyValueStore::clear()
{
    m_data = m_written = Value::map();
    runtime().state<Storage>().remove(m_file);
}

} // namespace glisk
