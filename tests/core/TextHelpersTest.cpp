/*
 * Runs the text helpers over small tables of inputs and expected results, with empty, blank,
 * malformed and overflowing text among them. No state passes between the tests.
 */
#include "core/Utilidades.h"

#include <gtest/gtest.h>

#include <limits>

namespace kwizendor {
namespace {

using Texts = std::vector<std::string>;

TEST(TextHelpers, TrimRemovesOnlyOuterBlanks) {
    // The pairs are copied because trim edits its argument in place. Only spaces go: the tab and
    // the newline in the last case stay.
    for (auto [text, trimmed] :
         {std::pair<std::string, std::string>{"  a b  ", "a b"}, {"   ", ""}, {"", ""}, {" \ta\n ", "\ta\n"}}) {
        Utilidades::trim(text);
        EXPECT_EQ(text, trimmed);
    }
}

TEST(TextHelpers, SplitMatchesTheWholeSeparator) {
    // The third argument says whether empty pieces are kept. Four separators make five pieces,
    // three of them empty.
    EXPECT_EQ(Utilidades::split("#Ana##Bob#", "#", true), (Texts{"", "Ana", "", "Bob", ""}));
    EXPECT_EQ(Utilidades::split("#Ana##Bob#", "#", false), (Texts{"Ana", "Bob"}));
    // A lone "#" and the unfinished "#p_p" at the end are not separators.
    EXPECT_EQ(Utilidades::split("a#b#p_p#c#p_p", "#p_p#", true), (Texts{"a#b", "c#p_p"}));
    EXPECT_EQ(Utilidades::split("", "#", true), Texts{""});
    EXPECT_EQ(Utilidades::split("", "#", false), Texts{});
    // An empty separator gives the text back whole.
    EXPECT_EQ(Utilidades::split("abc", "", false), Texts{"abc"});
}

TEST(TextHelpers, SplitAtACharacterReadsLikeLines) {
    EXPECT_EQ(split("", ','), Texts{});
    Texts pieces{"earlier"};
    // Pieces are added to what the vector already holds, and no empty piece follows the final
    // separator.
    EXPECT_EQ(split("a,,b,", ',', pieces), (Texts{"earlier", "a", "", "b"}));
}

TEST(TextHelpers, ATextGivesItsLeadingNumber) {
    using Limits = std::numeric_limits<int>;
    // Reading stops at the first character that does not fit, a leading zero does not mean octal,
    // and numbers out of range are clamped.
    for (const auto& [text, number] : {std::pair{"42", 42},
                                       {" \t-7 up", -7},
                                       {"+3.9", 3},
                                       {"010", 10},
                                       {"", 0},
                                       {"  ", 0},
                                       {"x1", 0},
                                       {"+-1", 0},
                                       {"99999999999", Limits::max()},
                                       {"-99999999999", Limits::min()}})
        EXPECT_EQ(Utilidades::aEntero(text), number) << text;
}

TEST(TextHelpers, NumbersAreGroupedInThrees) {
    for (const auto& [number, text] : {std::pair{0, "0"},
                                       {999, "999"},
                                       {1000, "1.000"},
                                       {100'000, "100.000"},
                                       {1'234'567, "1.234.567"},
                                       {-123'456, "-123.456"}})
        EXPECT_EQ(Utilidades::formatearNumero(number), text);
}

TEST(TextHelpers, AnAddressNeedsALetterFirstAndADotAfterItsLastAtSign) {
    // Only the part after the last at sign must hold a dot, so "Z@.c" passes.
    for (const char* valid : {"a@b.c", "Z@.c", "a.b@c@d.e"})
        EXPECT_TRUE(Utilidades::isValidEmailAddress(valid)) << valid;
    // A dot at the very end does not count, and "ñ" is not taken as a letter.
    for (const char* invalid : {"", "1a@b.c", "ñ@b.c", "a.b@c", "a@b.c@d", "a@b.c.", "a.b"})
        EXPECT_FALSE(Utilidades::isValidEmailAddress(invalid)) << invalid;
    EXPECT_FALSE(Utilidades::isValidEmailAddress(nullptr));
}

} // namespace
} // namespace kwizendor
