#pragma once

#include <string>

namespace glisk {

/// Claims the data folder for this process, so that two games never overwrite each other's saves.
class DataFolderLock
{
public:
    /// Makes the folder when it is missing. Throws Error when it is taken, or when it or what the game keeps
    /// in it cannot be written.
    explicit DataFolderLock(const std::string& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;
    ~DataFolderLock();

private:
    int m_descriptor;
};

} // namespace glisk
