#pragma once

// The text of a desktop's message box, which does not break its lines itself.

#include <string>
#include <string_view>

namespace engine {

/// Lines of at most `width` characters, broken at spaces, and inside a word longer than a line, such as a path. Bytes
/// that are not UTF-8 become replacement characters.
std::string wrapped(std::string_view text, std::size_t width);

} // namespace engine
