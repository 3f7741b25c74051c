#pragma once

// A player's token, "secret.stamp". Only the secret authenticates, and the server keeps only its digest.

#include "server/rules/Basics.h"

#include <optional>
#include <string>
#include <string_view>

namespace server {

struct Token {
    std::string secret;
    Stamp stamp = 0;

    /// Refuses a text of any other form.
    static Token parse(std::string_view text);
    static std::optional<Token> tryParse(std::string_view text);
    static std::string newSecret();

    std::string text() const { return secret + '.' + std::to_string(stamp); }
};

/// A cryptographic hash, in hexadecimal digits.
std::string digestOf(std::string_view text);

} // namespace server
