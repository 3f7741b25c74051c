/*
 * Checks how locale names are read, which environment variable decides, and which addresses reach
 * the function that opens them.
 */
#include "engine/Device.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

TEST(Locale, ParsesLanguageAndCountry) {
    // Encoding and modifier are ignored, as is the case of the country. "C" counts as English,
    // while a real but unsupported language becomes Other.
    const std::vector<std::pair<std::string, Locale>> cases{
        {"es_MX.UTF-8", {Language::Spanish, "MX"}}, {"de_AT@euro", {Language::German, "AT"}},
        {"fr-ca", {Language::French, "CA"}},        {"en", {Language::English, ""}},
        {"C.UTF-8", {Language::English, ""}},       {"eu_ES", {Language::Other, "ES"}},
    };
    for (const auto& [name, locale] : cases)
        EXPECT_EQ(Locale::parse(name), locale) << name;
}

TEST(Locale, TheStrongestVariableThatIsSetWins) {
    setenv("LANG", "de_DE", 1);
    setenv("LC_MESSAGES", "fr_FR", 1);
    // Set but empty counts as not set, so LC_MESSAGES decides here.
    setenv("LC_ALL", "", 1);
    EXPECT_EQ(Locale::fromEnvironment().country, "FR");
    setenv("LC_ALL", "es_ES", 1);
    EXPECT_EQ(Locale::fromEnvironment().country, "ES");
}

TEST(Device, OpensOnlyWebAndMailAddresses) {
    std::vector<std::string> opened;
    // Stands in for the real opener and records what gets through; refused addresses must not
    // reach it.
    const Device device({}, [&](const std::string& url) {
        opened.push_back(url);
        return true;
    });
    for (const char* url : {"file:///etc/passwd", "--help", "/bin/sh", ""})
        EXPECT_FALSE(device.openUrl(url)) << url;
    EXPECT_TRUE(device.openUrl("https://example.com/?a=1;b"));
    EXPECT_THAT(opened, testing::ElementsAre("https://example.com/?a=1;b"));
}

} // namespace
} // namespace engine
