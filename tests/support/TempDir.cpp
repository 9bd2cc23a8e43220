/*
 * Gives a test a folder of its own under the system's temporary one, and removes it with all its
 * content at the end.
 */
#include "support/TempDir.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace glisk {

TempDir::TempDir() : m_path(fs::temp_directory_path() / "glisk-test-XXXXXX")
{
    // mkdtemp() writes the unique name into m_path itself.
    if (!mkdtemp(m_path.data()))
        throw std::runtime_error("cannot make " + m_path);
}

TempDir::~TempDir()
{
    // With an error code a failed removal does not throw from the destructor.
    std::error_code ignored;
    fs::remove_all(m_path, ignored);
}

void TempDir::write(const std::string& name, const std::string& bytes) const
{
    const fs::path file = fs::path(m_path) / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
}

std::string TempDir::read(const std::string& name) const
{
    std::ostringstream bytes;
    // A missing file reads as empty; exists() tells the two apart.
    bytes << std::ifstream(fs::path(m_path) / name, std::ios::binary).rdbuf();
    return bytes.str();
}

bool TempDir::exists(const std::string& name) const
{
    return fs::exists(fs::path(m_path) / name);
}

} // namespace glisk
