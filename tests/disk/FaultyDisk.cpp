/*
 * Stands in for the C library's file calls so that a chosen one can fail or kill the process. A
 * FaultyDisk object stores the plan in file-wide state and arms it. From then on, the replaced
 * functions pass through attempt, which numbers and records each call and either performs it or
 * applies the fault. While nothing is armed, calls go straight to the kernel, apart from syncs,
 * which do nothing.
 */
#include "disk/FaultyDisk.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdarg>
#include <mutex>

namespace glisk {
namespace {

using enum FaultyDisk::Fault;

std::atomic<bool> armed = false;
std::mutex mutex;
FaultyDisk::Fault plannedFault;
int plannedCall;
std::vector<std::string> made;

/// Makes the call as planned. `perform` takes how many of its `size` bytes to write.
long attempt(const char* name, std::size_t size, const auto& perform)
{
    if (!armed)
        return perform(size);
    // The lock is held through the call itself, so calls from several threads run one at a time,
    // in the order of their numbers.
    const std::scoped_lock lock(mutex);
    const int call = static_cast<int>(made.size());
    made.emplace_back(name);
    // Calls before the planned one succeed, and so do later ones unless the fault is lasting. With
    // call 2 planned, calls 0 and 1 go through and call 2 meets the fault.
    if (call < plannedCall || (call > plannedCall && plannedFault != FailFromThen))
        return perform(size);

    const bool halfWay =
        call == plannedCall && size > 1 && (plannedFault == KillHalfWay || plannedFault == FailFromThen);
    // Half of a 10-byte write puts 5 bytes on the disk and, if the process lives on, returns 5.
    // The caller sees a short write, and the error comes with its next call. Calls of size 0 or 1
    // fail at once.
    const long result = halfWay ? perform(size / 2) : -1;
    if (plannedFault == Kill || plannedFault == KillHalfWay)
        std::raise(SIGKILL);
    errno = plannedFault == FailOnce ? EIO : ENOSPC;
    return result;
}

int attemptCall(const char* name, long number, auto... arguments)
{
    // Size 0 rules out a half-way result, so a planned fault means the system call is not made at
    // all.
    return static_cast<int>(attempt(name, 0, [&](std::size_t) { return syscall(number, arguments...); }));
}

/// Not the log, a pipe or a socket.
bool isDataFile(int file)
{
    struct stat facts = {};
    // Counting writes to the log or to pipes would shift the numbers that a plan relies on.
    return armed && file > STDERR_FILENO && fstat(file, &facts) == 0 && S_ISREG(facts.st_mode);
}

int openFile(const char* path, int flags, va_list rest)
{
    if (flags & O_CREAT)
        return attemptCall("create", SYS_openat, AT_FDCWD, path, flags, va_arg(rest, mode_t));
    // The mode may be read only if the caller passed one. O_TMPFILE shares bits with O_DIRECTORY,
    // so the full mask has to match.
    const mode_t mode = (flags & O_TMPFILE) == O_TMPFILE ? va_arg(rest, mode_t) : 0;
    return static_cast<int>(syscall(SYS_openat, AT_FDCWD, path, flags, mode));
}

} // namespace

FaultyDisk::FaultyDisk(Fault fault, int call)
{
    const std::scoped_lock lock(mutex);
    // The plan is shared, so a second object would replace it, and the end of either one disarms
    // both. Arming comes last, once the plan and the empty list are ready.
    plannedFault = fault;
    plannedCall = call;
    made.clear();
    armed = true;
}

FaultyDisk::~FaultyDisk()
{
    armed = false;
}

std::vector<std::string> FaultyDisk::calls() const
{
    const std::scoped_lock lock(mutex);
    return made;
}

extern "C" {

// C linkage keeps the plain symbol name despite the namespace, so the linker takes this definition
// ahead of the library's.
int open(const char* path, int flags, ...)
{
    va_list rest;
    va_start(rest, flags);
    const int file = openFile(path, flags, rest);
    va_end(rest);
    return file;
}

[[gnu::alias("open")]] int open64(const char* path, int flags, ...);

ssize_t write(int file, const void* bytes, size_t size)
{
    // The raw system call is needed because calling write here would recurse.
    const auto perform = [&](std::size_t count) { return syscall(SYS_write, file, bytes, count); };
    return isDataFile(file) ? attempt("write", size, perform) : perform(size);
}

ssize_t pwrite64(int file, const void* bytes, size_t size, off64_t offset)
{
    return attempt("write", size,
                   [&](std::size_t count) { return syscall(SYS_pwrite64, file, bytes, count, offset); });
}

// No power is cut here, so the wait for the disk is spared.
int fsync(int)
{
    return static_cast<int>(attempt("sync", 0, [](std::size_t) { return 0L; }));
}

// clang-format off
int fdatasync(int file) { return fsync(file); }
int ftruncate64(int file, off64_t size) noexcept { return attemptCall("truncate", SYS_ftruncate, file, size); }
int mkdir(const char* path, mode_t mode) noexcept { return attemptCall("mkdir", SYS_mkdirat, AT_FDCWD, path, mode); }
int unlink(const char* path) noexcept { return attemptCall("unlink", SYS_unlinkat, AT_FDCWD, path, 0); }
int rename(const char* from, const char* to) noexcept { return attemptCall("rename", SYS_renameat, AT_FDCWD, from, AT_FDCWD, to); }
// clang-format on
}

} // namespace glisk
