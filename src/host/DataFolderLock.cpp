#include "host/DataFolderLock.hpp"

#include "runtime/core/Error.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <optional>

namespace glisk {
namespace {

namespace fs = std::filesystem;

[[noreturn]] void refuse(const std::string& folder, const std::string& reason)
{
    throw Error("cannot save in {} ({}); choose another folder with --data-dir", folder, reason);
}

/// What in the folder the game could not replace, and why; nothing when all can be. The game keeps its files
/// one folder down, as userData/savedData.xml, so what lies deeper is not its own.
std::optional<std::string> unwritableContent(const std::string& folder)
{
    std::error_code failed;
    fs::recursive_directory_iterator entries(folder, failed);
    for (; !failed && entries != fs::recursive_directory_iterator(); entries.increment(failed)) {
        std::error_code ignored;
        if (entries->is_symlink(ignored))
            continue;
        const bool isFolder = entries->is_directory(ignored);
        if (access(entries->path().c_str(), isFolder ? R_OK | W_OK | X_OK : R_OK | W_OK) != 0)
            return fmt::format("{}: {}", entries->path().lexically_relative(folder).string(),
                               std::strerror(errno));
        if (entries.depth() > 0)
            entries.disable_recursion_pending();
    }
    return failed ? std::optional(failed.message()) : std::nullopt;
}

} // namespace

DataFolderLock::DataFolderLock(const std::string& folder)
{
    std::error_code made;
    if (fs::create_directories(folder, made))
        fs::permissions(folder, fs::perms::owner_all, made);

    const bool writable = access(folder.c_str(), W_OK) == 0;
    m_descriptor = writable ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (m_descriptor < 0)
        refuse(folder, made ? made.message() : std::strerror(errno));
    // A file system without locks is no reason to refuse.
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_descriptor);
        throw Error("another Glisk is using {}; close it, or choose another folder with --data-dir", folder);
    }
    if (const auto reason = unwritableContent(folder)) {
        close(m_descriptor);
        refuse(folder, *reason);
    }
}

DataFolderLock::~DataFolderLock()
{
    close(m_descriptor);
}

} // namespace glisk
