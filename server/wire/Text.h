#pragma once

// Small helpers for UTF-8 text.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace server {

std::string_view trimmed(std::string_view text);

/// Whether the text is valid UTF-8 without control characters.
bool isPlainText(std::string_view text);
/// Covers accented and non-Latin letters too. The text must be valid UTF-8.
std::string lowerCase(std::string_view text);
/// In lower case and with the accents of Latin letters taken off, as a player types a name they search for.
std::string searchForm(std::string_view text);

std::size_t countCharacters(std::string_view text);

/// The number, if the whole text is one.
std::optional<std::int64_t> parseNumber(std::string_view text);

/// Whether the text would break the client's question cache, which joins texts with these marks.
bool holdsCacheSeparator(std::string_view text);

} // namespace server
