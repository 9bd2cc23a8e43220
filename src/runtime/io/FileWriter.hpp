#pragma once

#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>

namespace glisk {

/// Replaces files on a thread of its own, because a disk can take longer than a frame to flush. Failures
/// are logged. Destroying it finishes its work.
class FileWriter
{
public:
    FileWriter();
    ~FileWriter();

    /// Takes the place of a write to the same file that has not begun.
    void write(const std::string& path, std::string bytes);
    /// Waits until all is written.
    void finish();

private:
    void run();

    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::map<std::string, std::string> m_waiting;
    bool m_writing = false;
    bool m_ending = false;
    std::thread m_thread;
};

} // namespace glisk
