#include "rooms/wire/Proof.h"

#include <sodium.h>

#include <array>
#include <stdexcept>

namespace rooms::wire {
namespace {

using Digest = std::array<unsigned char, crypto_generichash_BYTES>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Keyed when the key is not empty. A key longer than the hash allows is first hashed itself.
std::string hashOf(std::string_view text, std::string_view key) {
    if (key.size() > crypto_generichash_KEYBYTES_MAX)
        return hashOf(text, hashOf(key, {}));
    Digest digest{};
    crypto_generichash(digest.data(), digest.size(), bytesOf(text), text.size(), key.empty() ? nullptr : bytesOf(key),
                       key.size());
    std::string hex(2 * digest.size(), '0');
    sodium_bin2hex(hex.data(), hex.size() + 1, digest.data(), digest.size());
    return hex;
}

void startSodium() {
    static const bool started = sodium_init() >= 0;
    if (!started)
        throw std::runtime_error("no source of random numbers");
}

} // namespace

std::string keyOf(std::string_view secret) {
    startSodium();
    return hashOf(secret, {});
}

std::string tokenIdOf(std::string_view key) {
    startSodium();
    // Keyed with a text of its own, so that it is never the digest of anything else.
    constexpr std::size_t ID_DIGITS = 32;
    return hashOf(key, "the id of a token").substr(0, ID_DIGITS);
}

std::string proofOf(std::string_view key, std::string_view nonce) {
    startSodium();
    // An empty key would make the code a plain hash, which anyone can compute.
    return hashOf(nonce, key.empty() ? std::string_view("\0", 1) : key);
}

bool sameProof(std::string_view one, std::string_view other) {
    return one.size() == other.size() && sodium_memcmp(one.data(), other.data(), one.size()) == 0;
}

std::string newNonce() {
    startSodium();
    std::string nonce(crypto_generichash_BYTES, '\0');
    randombytes_buf(nonce.data(), nonce.size());
    return nonce;
}

} // namespace rooms::wire
