#pragma once

#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace glisk {

struct EmbeddedFile
{
    std::string_view path;
    std::string_view bytes;
};

/// The files built into the application, by their path under assets/. Bytes stay valid for the whole run.
class Assets
{
public:
    explicit Assets(const std::vector<EmbeddedFile>& files);

    std::optional<std::string_view> find(std::string_view path) const;
    /// Throws Error for a file that is not there.
    std::string_view get(std::string_view path) const;
    /// In alphabetical order.
    std::vector<std::string> paths() const;

    /// Adds or replaces a file, as tests do.
    void put(std::string path, std::string bytes);

private:
    std::map<std::string, std::string_view, std::less<>> m_files;
    std::deque<std::string> m_owned;
};

} // namespace glisk
