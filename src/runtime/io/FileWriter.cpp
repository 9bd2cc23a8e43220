/*
 * Hands file contents to one background thread through a map keyed by path, where a newer write
 * overwrites a waiting one. One mutex guards the map and both flags, and one condition variable
 * serves both directions.
 */
#include "runtime/io/FileWriter.hpp"

#include "runtime/io/Files.hpp"

namespace glisk {

// The thread uses the other members at once, so m_thread must stay declared last.
FileWriter::FileWriter() : m_thread(&FileWriter::run, this) {}

FileWriter::~FileWriter()
{
    {
        const std::lock_guard lock(m_mutex);
        m_ending = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void FileWriter::write(const std::string& path, std::string bytes)
{
    const std::lock_guard lock(m_mutex);
    m_waiting[path] = std::move(bytes);
    m_changed.notify_all();
}

void FileWriter::finish()
{
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [this] { return m_waiting.empty() && !m_writing; });
}

void FileWriter::run()
{
    std::unique_lock lock(m_mutex);
    while (true) {
        m_changed.wait(lock, [this] { return m_ending || !m_waiting.empty(); });
        // Ending counts only once the map is empty, so waiting files are still written.
        if (m_waiting.empty())
            return;
        const auto file = m_waiting.extract(m_waiting.begin());
        m_writing = true;
        // Unlocked during the slow disk work, so write() does not block; m_writing tells finish()
        // that a file is still under way.
        lock.unlock();
        files::replace(file.key(), file.mapped());
        lock.lock();
        m_writing = false;
        m_changed.notify_all();
    }
}

} // namespace glisk
