/*
 * Checks two ways of handling data: reading a Value as another kind than it holds, and turning
 * bytes into Base64 and back. Value answers a conversion that makes no sense with an empty
 * default, while the decoder reports bad input as nullopt.
 */
#include "engine/Base64.h"
#include "engine/Value.h"

#include <gtest/gtest.h>

#include <climits>

namespace engine {
namespace {

TEST(Value, ConvertsBetweenKinds) {
    struct Case {
        Value value;
        std::string text;
        int number;
        bool truth;
    };
    // Fractions are cut off, so 2.75 gives 2, and a number too large for int stops at INT_MAX.
    // Truth doesn't follow the number: "nan" reads as 0 yet is true, while "0" and "false" are
    // false.
    const std::vector<Case> cases{
        {{}, "", 0, false},
        {true, "true", 1, true},
        {-10000, "-10000", -10000, true},
        {2.75, "2.75", 2, true},
        {"-10000", "-10000", -10000, true},
        {"99999999999", "99999999999", INT_MAX, true},
        {"nan", "nan", 0, true},
        {"0", "0", 0, false},
        {"false", "false", 0, false},
        {ValueList{1}, "", 0, false},
    };
    for (const Case& each : cases) {
        EXPECT_EQ(each.value.asText(), each.text);
        EXPECT_EQ(each.value.asInt(), each.number) << each.text;
        EXPECT_EQ(each.value.asBool(), each.truth) << each.text;
    }
}

TEST(Value, AMissingMemberIsNullAtAnyDepth) {
    const Value value = ValueMap{{"game", ValueMap{{"id", 3}}}};
    EXPECT_EQ(value["game"]["id"].asInt(), 3);
    EXPECT_TRUE(value["player"]["id"].isNull());
    // Here the lookup goes into a number, not a map, and still yields null.
    EXPECT_TRUE(value["game"]["id"]["more"].isNull());
}

TEST(Base64, EncodesAndDecodesEveryLengthOfPadding) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\0\xFB\xFF\xFE", 4), "APv//g=="}};
    for (const auto& [bytes, text] : cases) {
        EXPECT_EQ(encodeBase64(bytes), text);
        EXPECT_EQ(decodeBase64(text), bytes);
    }
    // Line breaks are skipped, even between groups: "foo" and "f" join up.
    EXPECT_EQ(decodeBase64("Zm9v\nZg==\n"), "foof");
    // Refused are a lone character, missing padding, a foreign character and data after the
    // padding.
    for (const char* text : {"Z", "Zg", "Zm9v!", "Zg==Zg=="})
        EXPECT_EQ(decodeBase64(text), std::nullopt) << text;
}

} // namespace
} // namespace engine
