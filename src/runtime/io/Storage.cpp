/*
 * Reads, replaces and removes files under the data folder. On a real clock write() hands its bytes
 * to a FileWriter, made on first use. The other file operations begin with flush(), so they act on
 * the disk as the earlier writes left it.
 */
#include "runtime/io/Storage.hpp"

#include "runtime/Runtime.hpp"
#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"
#include "runtime/io/FileWriter.hpp"
#include "runtime/io/Files.hpp"
#include "runtime/time/Clock.hpp"

#include <filesystem>

namespace glisk {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t MAX_FILE_BYTES = 32 << 20;

} // namespace

Storage::Storage() = default;

Storage::~Storage() = default;

std::string Storage::pathOf(std::string_view name) const
{
    const std::string& folder = runtime().settings().dataDir;
    if (folder.empty())
        throw Error("The application was started without a data folder");
    // The path operator drops the folder when its right side is absolute, so the name has to go
    // through confined() first.
    return fs::path(folder) / files::confined(name);
}

std::optional<std::string> Storage::read(std::string_view name)
{
    flush();
    return files::read(pathOf(name), MAX_FILE_BYTES);
}

void Storage::write(std::string_view name, std::string bytes)
{
    // On a virtual clock the file is written before this returns, unless background writing was
    // asked for.
    if (runtime().clock().isVirtual() && !m_alwaysInBackground) {
        writeNow(name, bytes);
        return;
    }
    if (!m_writer)
        m_writer = std::make_unique<FileWriter>();
    m_writer->write(pathOf(name), std::move(bytes));
}

bool Storage::writeNow(std::string_view name, std::string_view bytes)
{
    // An older write still pending for this name would otherwise land later and undo this one.
    flush();
    return files::replace(pathOf(name), bytes);
}

void Storage::remove(std::string_view name)
{
    // A pending write could otherwise bring the file back after its removal.
    flush();
    std::error_code error;
    fs::remove(pathOf(name), error);
    if (error)
        Log::warning("Cannot remove {}: {}", pathOf(name), error.message());
}

void Storage::setAside(std::string_view name, std::string_view reason)
{
    flush();
    const std::string path = pathOf(name);
    std::error_code error;
    std::string kept = path + ".damaged";
    // Tries "x.damaged", then "x.damaged-2", "x.damaged-3" and so on, so earlier damaged copies
    // are kept.
    for (int copy = 2; fs::exists(kept, error); ++copy)
        kept = fmt::format("{}.damaged-{}", path, copy);
    fs::rename(path, kept, error);
    if (error)
        Log::warning("{} cannot be used ({}) nor moved away: {}", path, reason, error.message());
    else
        Log::warning("{} cannot be used ({}); it is kept as {}", path, reason, kept);
}

void Storage::flush()
{
    if (m_writer)
        m_writer->finish();
}

} // namespace glisk
