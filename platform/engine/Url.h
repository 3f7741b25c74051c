#pragma once

// An http or https address, read with the HTTP client's own parser so that a check and a transfer cannot disagree.

#include <optional>
#include <string>

namespace engine {

struct Url {
    bool secure = false;
    /// An IPv6 address comes without its brackets.
    std::string host;
    /// Scheme, host and port, as in "https://example.org:8470".
    std::string origin;
    /// "/" at least.
    std::string path;

    static std::optional<Url> parse(const std::string& text);

    bool isLoopback() const;
    /// Plain http is spoken to this machine only.
    bool isAllowed() const { return secure || isLoopback(); }
};

} // namespace engine
