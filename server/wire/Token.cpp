/*
 * Reads tokens from text, draws new secrets and hashes text, with toHex writing both secrets and
 * digests as hexadecimal digits.
 */
#include "server/wire/Token.h"

#include "server/rules/Refusal.h"
#include "server/wire/Text.h"

#include <sodium.h>

namespace server {
namespace {

using Bytes = std::array<unsigned char, crypto_generichash_BYTES>;

std::string toHex(const Bytes& bytes) {
    std::string hex(2 * bytes.size(), '0');
    // sodium_bin2hex also writes a closing NUL, hence the + 1: it lands on the string's own
    // terminator.
    sodium_bin2hex(hex.data(), hex.size() + 1, bytes.data(), bytes.size());
    return hex;
}

} // namespace

Token Token::parse(std::string_view text) {
    std::optional<Token> token = tryParse(text);
    require(token.has_value(), Reason::BadToken);
    return std::move(*token);
}

std::optional<Token> Token::tryParse(std::string_view text) {
    const std::size_t dot = text.find('.');
    // A missing dot and a stamp that is not a whole number both become 0, which the next check
    // turns away: "ab.17" gives "ab" and 17, "ab.1.2" gives nothing.
    const Stamp stamp = dot == std::string_view::npos ? 0 : parseNumber(text.substr(dot + 1)).value_or(0);
    if (stamp <= 0)
        return std::nullopt;
    return Token{std::string(text.substr(0, dot)), stamp};
}

std::string Token::newSecret() {
    Bytes secret{};
    randombytes_buf(secret.data(), secret.size());
    return toHex(secret);
}

std::string digestOf(std::string_view text) {
    Bytes digest{};
    crypto_generichash(digest.data(), digest.size(), reinterpret_cast<const unsigned char*>(text.data()), text.size(),
                       nullptr, 0);
    return toHex(digest);
}

} // namespace server
