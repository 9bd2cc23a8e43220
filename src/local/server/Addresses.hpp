#pragma once

#include <string_view>

/// The shipped addresses that the local game server answers in place of a real one.
namespace glisk::addresses {

constexpr std::string_view SERVER = "https://gateway.glisk.example/";

/// Paths under it.
constexpr std::string_view GATEWAY = "amf";
constexpr std::string_view AVATARS = "avatars/";
constexpr std::string_view FILES = "files/";

} // namespace glisk::addresses
