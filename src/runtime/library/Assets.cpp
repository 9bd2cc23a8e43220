#include "runtime/library/Assets.hpp"

#include "runtime/core/Error.hpp"

namespace glisk {

Assets::Assets(const std::vector<EmbeddedFile>& files)
{
    for (const auto& [path, bytes] : files)
        m_files[std::string(path)] = bytes;
}

std::optional<std::string_view> Assets::find(std::string_view path) const
{
    const auto found = m_files.find(path);
    return found == m_files.end() ? std::nullopt : std::optional(found->second);
}

std::string_view Assets::get(std::string_view path) const
{
    if (const auto bytes = find(path))
        return *bytes;
    throw Error("there is no asset \"{}\"", path);
}

std::vector<std::string> Assets::paths() const
{
    std::vector<std::string> paths;
    for (const auto& file : m_files)
        paths.push_back(file.first);
    return paths;
}

void Assets::put(std::string path, std::string bytes)
{
    m_files[std::move(path)] = m_owned.emplace_back(std::move(bytes));
}

} // namespace glisk
