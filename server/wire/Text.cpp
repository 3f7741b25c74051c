/*
 * Checks and converts UTF-8 text for the rest of the server. Decoding goes through RapidJSON one
 * character at a time, and searchForm builds on lowerCase, so that texts compare equal regardless
 * of case and common accents.
 */
#include "server/wire/Text.h"

#include <rapidjson/encodings.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>

#include <algorithm>
#include <charconv>
#include <locale>

namespace server {

// The result is a view into the given text, which must outlive it. Line feeds are not trimmed.
std::string_view trimmed(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r";
    const std::size_t first = text.find_first_not_of(BLANKS);
    // For a text of blanks alone, substr would otherwise throw, as its start would be npos.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(BLANKS) - first + 1);
}

// Tabs and line breaks count as control characters and fail; an empty text passes. A sequence cut
// off at the end fails to decode.
bool isPlainText(std::string_view text) {
    rapidjson::MemoryStream in(text.data(), text.size());
    for (unsigned character = 0; in.Tell() < text.size();)
        if (!rapidjson::UTF8<>::Decode(in, &character) || character < ' ')
            return false;
    return true;
}

// Conversion stops at the first malformed sequence and returns what came before it. The locale is
// built once, on the first call.
std::string lowerCase(std::string_view text) {
    static const std::locale UNICODE("C.UTF-8");
    rapidjson::MemoryStream in(text.data(), text.size());
    rapidjson::StringBuffer out;
    unsigned character = 0;
    while (in.Tell() < text.size() && rapidjson::UTF8<>::Decode(in, &character))
        rapidjson::UTF8<>::Encode(out, std::tolower(static_cast<wchar_t>(character), UNICODE));
    return {out.GetString(), out.GetSize()};
}

namespace {

/// The plain letters of U+00E0 to U+017F in lower case; a space keeps the character as it is.
constexpr std::string_view PLAIN_LETTERS = "aaaaaa ceeeeiiii nooooo ouuuuy y"
                                           "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii  jjkk lllllllllln"
                                           "nnnnnn  oooooo  rrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
constexpr unsigned FIRST_ACCENTED = 0xE0;

// For é, U+00E9, the index is 0xE9 - 0xE0 = 9, which holds "e". For æ, index 6 holds a space, so æ
// stays.
unsigned plainLetter(unsigned character) {
    if (character < FIRST_ACCENTED || character - FIRST_ACCENTED >= PLAIN_LETTERS.size())
        return character;
    const char plain = PLAIN_LETTERS[character - FIRST_ACCENTED];
    return plain == ' ' ? character : static_cast<unsigned char>(plain);
}

} // namespace

std::string searchForm(std::string_view text) {
    // Lower case must come first, because the table has no entries for capitals such as É. "Peña"
    // becomes "pena".
    const std::string lower = lowerCase(text);
    rapidjson::MemoryStream in(lower.data(), lower.size());
    rapidjson::StringBuffer out;
    unsigned character = 0;
    while (in.Tell() < lower.size() && rapidjson::UTF8<>::Decode(in, &character))
        rapidjson::UTF8<>::Encode(out, plainLetter(character));
    return {out.GetString(), out.GetSize()};
}

// Counts the bytes that are not UTF-8 continuation bytes (binary 10xxxxxx), hence code points; a
// separate combining accent adds one.
std::size_t countCharacters(std::string_view text) {
    return std::ranges::count_if(text, [](unsigned char byte) { return (byte & 0xC0) != 0x80; });
}

std::optional<std::int64_t> parseNumber(std::string_view text) {
    std::int64_t number = 0;
    const std::from_chars_result read = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "12a" stops early, while an empty text, a leading space or
    // plus, and a value beyond 64 bits give an error.
    if (read.ec != std::errc() || read.ptr != text.data() + text.size())
        return std::nullopt;
    return number;
}

bool holdsCacheSeparator(std::string_view text) {
    // Without the closing character, which the next real separator would supply.
    return text.find("@d_d") != std::string_view::npos || text.find("#p_p") != std::string_view::npos;
}

} // namespace server
