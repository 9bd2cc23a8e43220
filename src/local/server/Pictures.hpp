#pragma once

#include <string>

/// The pictures that the local game server draws. Safe to use from any thread.
namespace glisk::pictures {

/// A rider's face in winter gear: the SVG `pattern` with its placeholders filled. The same name always gives
/// the same face.
std::string avatar(std::string_view pattern, const std::string& name);

/// Draws an SVG at its `width` and `height`, else at the size of its view box. Throws Error, naming
/// `origin`, when it has neither.
std::string toPng(std::string svg, const std::string& origin);

} // namespace glisk::pictures
