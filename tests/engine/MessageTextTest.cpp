/*
 * Folds text with wrapped() to a width counted in characters, and checks that bytes which are not
 * valid UTF-8 are replaced.
 */
#include "engine/backend/MessageText.h"

#include <gmock/gmock.h>

#include <sstream>

namespace engine {
namespace {

// getline() gives no extra line for a newline at the very end, so texts with and without one
// compare equal here.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

TEST(MessageText, BreaksAtSpacesAndInsideAWordLongerThanALine) {
    const struct {
        std::string text;
        std::vector<std::string> lines;
    } cases[] = {
        {"one two three four", {"one two", "three four"}},
        {"Keep\nthis line", {"Keep", "this line"}},
        {"a /home/someone/data/kwizendor/settings.db", {"a", "/home/some", "one/data/k", "wizendor/s", "ettings.db"}},
        // A word too long for any line starts one of its own.
        {"in /abcdefghijklm too", {"in", "/abcdefghi", "jklm too"}},
        // Characters are counted, not bytes.
        {"añañañañañañ", {"añañañañañ", "añ"}},
        {"0123456789", {"0123456789"}},
    };
    for (const auto& [text, lines] : cases)
        EXPECT_EQ(linesOf(wrapped(text, 10)), lines) << text;
}

TEST(MessageText, RepairsBytesThatAreNotText) {
    // 0xFF occurs in no UTF-8 text, and EF BF BD encodes the replacement character U+FFFD. A width
    // of 64 keeps line breaks out of this case.
    EXPECT_EQ(wrapped("bad \xFF byte", 64), "bad \xEF\xBF\xBD byte");
}

} // namespace
} // namespace engine
