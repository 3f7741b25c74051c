/*
 * Splits the repaired text at spaces and newlines and refills it word by word, tracking in
 * `column` how much the current line holds, in characters rather than bytes.
 */
#include "engine/backend/MessageText.h"

#include "engine/backend/Utf8.h"

#include <algorithm>

namespace engine {

std::string wrapped(std::string_view given, std::size_t width) {
    const std::string text = utf8::repair(given);
    std::string lines;
    std::size_t column = 0;
    const auto breakLine = [&] {
        lines += '\n';
        column = 0;
    };
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find_first_of(" \n", start), text.size());
        std::string_view word = std::string_view(text).substr(start, end - start);
        if (column > 0 && column + 1 + utf8::length(word) > width)
            breakLine();
        else if (column > 0) {
            lines += ' ';
            ++column;
        }
        // A word too long for a line gets here at column 0, since the branch above has already
        // broken the line: at width 5, "ab abcdefg" becomes "ab", "abcde" and "fg".
        while (column + utf8::length(word) > width) {
            const std::size_t cut = utf8::offsetOf(word, width - column);
            lines += word.substr(0, cut);
            word.remove_prefix(cut);
            breakLine();
        }
        lines += word;
        column += utf8::length(word);
        if (end < text.size() && text[end] == '\n')
            breakLine();
        start = end + 1;
    }
    return lines;
}

} // namespace engine
