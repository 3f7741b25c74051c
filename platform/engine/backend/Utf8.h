#pragma once

// Counting and stepping through the characters of UTF-8 text. All but `repair` expect valid text.

#include <string>
#include <string_view>

namespace engine::utf8 {

/// Each invalid byte becomes a replacement character.
std::string repair(std::string_view text);
std::size_t length(std::string_view text);
/// The byte at which the character of that index starts; the end when there are fewer.
std::size_t offsetOf(std::string_view text, std::size_t index);

} // namespace engine::utf8
