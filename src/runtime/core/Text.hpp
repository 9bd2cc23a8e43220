#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Helpers for UTF-8 text. Positions and lengths count characters, not bytes.
namespace glisk::text {

std::size_t length(std::string_view text);
std::string substring(std::string_view text, std::size_t start, std::size_t count = std::string::npos);
std::string upper(std::string_view text);
std::string lower(std::string_view text);

/// The text with every malformed sequence replaced by U+FFFD.
std::string valid(std::string_view text);

std::string_view trim(std::string_view text);
bool contains(std::string_view text, std::string_view part);
std::string replaceAll(std::string_view text, std::string_view from, std::string_view to);

/// Keeps empty pieces, so the empty text gives one piece.
std::vector<std::string> split(std::string_view text, std::string_view separator);
std::string join(const std::vector<std::string>& pieces, std::string_view separator);

/// Whether the text is one or more decimal digits.
bool isDigits(std::string_view text);

} // namespace glisk::text
