#pragma once

#include "runtime/core/Error.hpp"

#include <optional>
#include <string>
#include <vector>

namespace glisk {

/// What errors need of a library file to name a line.
struct LibrarySource
{
    LibrarySource(std::string_view name, std::string_view text);

    std::string file;
    /// The offset of each line feed.
    std::vector<std::ptrdiff_t> lineEnds;
};

/// A library's element with its templates expanded. Reading a faulty attribute throws an Error that
/// names the file and line.
struct Element
{
    /// "file:line"
    std::string where() const;
    [[noreturn]] void fail(std::string_view problem) const;

    bool isKey() const { return tag == "key" || tag == "keys"; }
    bool has(std::string_view name) const { return !string(name).empty(); }
    /// Empty when not given.
    const std::string& string(std::string_view name) const;
    const std::string& required(std::string_view name) const;
    double number(std::string_view name, double otherwise = 0) const;
    int integer(std::string_view name, int otherwise) const;
    bool flag(std::string_view name, bool otherwise = false) const;
    /// Blank-separated numbers.
    std::vector<double> numbers(std::string_view name) const;
    /// The same, of which there must be `least` to `most`; those left out are 0.
    std::vector<double> numbers(std::string_view name, std::size_t least, std::size_t most) const;
    /// "#RRGGBB" or "#RRGGBBAA" as 0xAARRGGBB, then `count` numbers.
    std::pair<std::uint32_t, std::vector<double>> color(std::string_view name, std::size_t count = 0) const;

    /// All the text directly inside.
    std::string innerText() const;
    /// The children, written out as XML.
    std::string innerXml() const;

    /// Empty for a run of text, which is then in `text`.
    std::string tag;
    std::string text;
    std::vector<std::pair<std::string, std::string>> attributes;
    std::vector<Element> children;
    const LibrarySource* source = nullptr;
    std::ptrdiff_t offset = 0;
};

} // namespace glisk
