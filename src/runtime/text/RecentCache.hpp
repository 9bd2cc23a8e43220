#pragma once

#include <algorithm>
#include <list>
#include <utility>

namespace glisk {

/// Keeps the values of the keys most recently asked for. Few enough to be searched one by one.
template <class Key, class Item>
class RecentCache
{
public:
    static constexpr std::size_t CAPACITY = 128;

    template <class Make>
    Item get(const Key& key, Make make)
    {
        const auto found = std::ranges::find(m_entries, key, &Entry::first);
        if (found != m_entries.end())
            m_entries.splice(m_entries.begin(), m_entries, found);
        else
            m_entries.emplace_front(key, make());
        if (m_entries.size() > CAPACITY)
            m_entries.pop_back();
        return m_entries.front().second;
    }

private:
    using Entry = std::pair<Key, Item>;
    std::list<Entry> m_entries;
};

} // namespace glisk
