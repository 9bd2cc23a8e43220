#pragma once

#include "runtime/System.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace glisk {

class FileWriter;

/// The application's private files: `runtime().state<Storage>()`. Names are relative to the data folder;
/// one that would leave it throws Error. Files and folders are for their owner only.
class Storage : public System
{
public:
    Storage();
    ~Storage() override;

    std::string pathOf(std::string_view name) const;

    /// Nothing for a missing file. Throws Error for one that cannot be read.
    std::optional<std::string> read(std::string_view name);

    /// Replaces the file atomically, making the folders on the way. A failure is logged and keeps the old
    /// file. On a real clock the wait for the disk is taken off the frame: every other operation, and the
    /// end of the run, finishes pending writes first.
    void write(std::string_view name, std::string bytes);
    /// Makes write() behave on a virtual clock as it does on a real one, for measuring frames.
    void alwaysWriteInBackground() { m_alwaysInBackground = true; }
    /// Like write(), but waiting for the disk. False after a failure.
    bool writeNow(std::string_view name, std::string_view bytes);

    void remove(std::string_view name);
    /// Logs why a file is of no use, and keeps it beside its place under a name that is not taken.
    void setAside(std::string_view name, std::string_view reason);

    void flush() override;

private:
    std::unique_ptr<FileWriter> m_writer;
    bool m_alwaysInBackground = false;
};

} // namespace glisk
