#include "host/DataFolderLock.hpp"

#include "runtime/core/Error.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>

namespace glisk {

DataFolderLock::DataFolderLock(const std::string& folder)
{
    std::error_code ignored;
    if (std::filesystem::create_directories(folder, ignored))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all, ignored);

    const bool writable = access(folder.c_str(), W_OK) == 0;
    m_descriptor = writable ? open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC) : -1;
    if (m_descriptor < 0)
        throw Error("cannot save in {} ({}); choose another folder with --data-dir", folder,
                    std::strerror(errno));
    // A file system without locks is no reason to refuse.
    if (flock(m_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        close(m_descriptor);
        throw Error("another Glisk is using {}; close it, or choose another folder with --data-dir", folder);
    }
}

DataFolderLock::~DataFolderLock()
{
    close(m_descriptor);
}

} // namespace glisk
