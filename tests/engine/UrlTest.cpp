/*
 * Checks how an address is split into origin, host and path, and which hosts may be reached
 * without encryption. Parsing and permission are separate: a plain http address of a foreign host
 * still parses, and only isAllowed() turns it down.
 */
#include "engine/Url.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Url, PlainHttpIsForThisMachineOnly) {
    struct Case {
        const char* text;
        const char* host;
        bool allowed;
    };
    for (const Case& each : {
             Case{"https://example.org/api", "example.org", true},
             Case{"http://127.0.0.1:8470/api", "127.0.0.1", true},
             Case{"http://127.200.3.4/", "127.200.3.4", true},
             Case{"http://localhost/", "localhost", true},
             Case{"http://[::1]:8470/", "::1", true},
             Case{"http://example.org/api", "example.org", false},
             Case{"http://128.0.0.1/", "128.0.0.1", false},
             Case{"http://127.0.0.1.example.org/", "127.0.0.1.example.org", false},
             Case{"http://localhost.example.org/", "localhost.example.org", false},
             Case{"http://[::2]/", "::2", false},
         }) {
        SCOPED_TRACE(each.text);
        const auto url = Url::parse(each.text);
        ASSERT_TRUE(url.has_value());
        EXPECT_EQ(url->host, each.host);
        EXPECT_EQ(url->isAllowed(), each.allowed);
    }
}

TEST(Url, KeepsTheOriginAndPathAndRefusesOtherSchemes) {
    const auto url = Url::parse("http://[::1]:8470");
    ASSERT_TRUE(url.has_value());
    // The origin keeps the brackets and the port, and a missing path becomes "/".
    EXPECT_EQ(url->origin, "http://[::1]:8470");
    EXPECT_EQ(url->path, "/");
    for (const char* bad : {"ftp://example.org/", "file:///etc/passwd", "example.org", "", "http://"})
        EXPECT_FALSE(Url::parse(bad).has_value()) << bad;
}

} // namespace
} // namespace engine
