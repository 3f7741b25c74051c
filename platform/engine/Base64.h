#pragma once

// Base64 in the standard alphabet, with padding.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

std::string encodeBase64(std::string_view bytes);
/// Nothing when the text is not Base64. White space is skipped.
std::optional<std::string> decodeBase64(std::string_view text);

} // namespace engine
