#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Whole files by their path. Applications go through Storage and Transfer instead.
namespace glisk::files {

/// Nothing for a missing file. Throws Error for one that is unreadable, too large or not a plain file.
std::optional<std::string> read(const std::string& path, std::size_t maxBytes);

/// Puts a complete, owner-only file in place of the old one, making owner-only folders on the way. A failure
/// is logged, leaves the old file as it was and answers false.
bool replace(const std::string& path, std::string_view bytes);

/// Makes the folder and any missing above it, for their owner only. Throws Error when one cannot be made.
void makeFolders(const std::string& folder);

/// A relative path with its "." and ".." folded. Throws Error for one that leaves the place it starts from.
std::string confined(std::string_view relativePath);

} // namespace glisk::files
