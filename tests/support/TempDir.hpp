#pragma once

#include <string>

namespace glisk {

/// A folder that is removed with the object.
class TempDir
{
public:
    TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    ~TempDir();

    const std::string& path() const { return m_path; }

    /// Names are relative to the folder. Writing makes the folders on the way.
    void write(const std::string& name, const std::string& bytes) const;
    /// Empty for a missing file.
    std::string read(const std::string& name) const;
    bool exists(const std::string& name) const;

private:
    std::string m_path;
};

} // namespace glisk
