#pragma once

#include <string>
#include <vector>

namespace glisk {

/// Makes one of the system calls that change the disk go wrong. This executable defines those calls itself,
/// so they are caught wherever they come from, SQLite included.
class FaultyDisk
{
public:
    enum class Fault
    {
        /// The process is killed before the call.
        Kill,
        /// The same, once half the bytes of a write are through.
        KillHalfWay,
        /// The call fails, and later ones work.
        FailOnce,
        /// The call fails and so do all later ones, after half the bytes of a write.
        FailFromThen
    };

    /// While it lives, the call with that number, from 0, meets the fault.
    FaultyDisk(Fault fault, int call);
    ~FaultyDisk();

    /// The names of the calls made since, in order.
    std::vector<std::string> calls() const;
};

} // namespace glisk
