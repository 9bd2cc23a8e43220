/*
 * Reads and replaces whole files with POSIX calls, turning failures into Error. A replacement is
 * written to a neighbouring temporary file, flushed and renamed over the old one, so a reader
 * meets either the old content or the new. replace() makes the folders first and logs what the
 * steps below it throw, while the other public functions let their errors through.
 */
#include "runtime/io/Files.hpp"

#include "runtime/core/Error.hpp"
#include "runtime/core/Log.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

namespace glisk::files {
namespace {

namespace fs = std::filesystem;

class Descriptor
{
public:
    explicit Descriptor(int number) : m_number(number) {}
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    ~Descriptor()
    {
        if (isOpen())
            ::close(m_number);
    }

    bool isOpen() const { return m_number >= 0; }
    int get() const { return m_number; }

private:
    int m_number;
};

// The default reads errno at the call, so no other system call may come between the failure and
// this one.
Error systemError(std::string_view action, const std::string& path, int code = errno)
{
    return Error("cannot {} {}: {}", action, path, std::generic_category().message(code));
}

bool writeAll(int file, std::string_view bytes)
{
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // A write may take only part of the bytes: if 4 of 10 go out, the loop offers the
        // remaining 6.
        if (written >= 0)
            bytes.remove_prefix(static_cast<std::size_t>(written));
        else if (errno != EINTR)
            return false;
    }
    return true;
}

void writeAndRename(const std::string& path, std::string_view bytes)
{
    // Always the same name, so that what a killed process left is used up and does not pile up.
    const std::string temporary = path + ".new";
    const Descriptor file(
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR));
    if (!file.isOpen())
        throw systemError("write", path);
    // The flush must come before the rename, or a crash could leave the new name on a file whose
    // content never reached the disk.
    if (!writeAll(file.get(), bytes) || ::fsync(file.get()) != 0 ||
        ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Kept before unlink(), which may overwrite errno.
        const int code = errno;
        ::unlink(temporary.c_str());
        throw systemError("write", path, code);
    }
}

} // namespace

std::optional<std::string> read(const std::string& path, std::size_t maxBytes)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    // ENOTDIR means that a part of the path is a file rather than a folder, so the wanted file is
    // just as missing.
    if (!file.isOpen() && (errno == ENOENT || errno == ENOTDIR))
        return std::nullopt;
    struct stat facts = {};
    if (!file.isOpen() || ::fstat(file.get(), &facts) != 0)
        throw systemError("read", path);
    if (!S_ISREG(facts.st_mode))
        throw Error("{} is not a plain file", path);

    std::string bytes;
    char block[16384];
    // Zero is the end of the file and stops the loop; -1 counts as true and gets to the errno
    // check.
    while (const ssize_t count = ::read(file.get(), block, sizeof block)) {
        if (count > 0)
            bytes.append(block, static_cast<std::size_t>(count));
        else if (errno != EINTR)
            throw systemError("read", path);
        // Checked block by block, so a file that grows while being read is stopped too. Exactly
        // maxBytes is still accepted.
        if (bytes.size() > maxBytes)
            throw Error("{} is larger than {} bytes", path, maxBytes);
    }
    return bytes;
}

bool replace(const std::string& path, std::string_view bytes)
{
    try {
        makeFolders(fs::path(path).parent_path());
        writeAndRename(path, bytes);
        return true;
    } catch (const Error& error) {
        Log::warning("Not saved: {}", error.what());
        return false;
    }
}

void makeFolders(const std::string& folder)
{
    // An existing folder or the empty parent of a relative path ends the recursion. For "a/b/c"
    // with only "a" present, "a/b" is made first, then "a/b/c".
    if (folder.empty() || ::access(folder.c_str(), F_OK) == 0)
        return;
    makeFolders(fs::path(folder).parent_path());
    // EEXIST is no failure, since someone else may have made the folder after the check above.
    if (::mkdir(folder.c_str(), S_IRWXU) != 0 && errno != EEXIST)
        throw systemError("make the folder", folder);
}

std::string confined(std::string_view relativePath)
{
    // Folding works on the text alone: "a/./b" becomes "a/b", and "a/../../b" becomes "../b",
    // which is refused. A zero byte is refused because system calls would end the path there.
    const fs::path path = fs::path(relativePath).lexically_normal();
    if (path.empty() || path.is_absolute() || *path.begin() == ".." ||
        relativePath.find('\0') != std::string_view::npos)
        throw Error("\"{}\" does not name a file inside its folder", relativePath);
    return path;
}

} // namespace glisk::files
