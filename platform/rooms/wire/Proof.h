#pragma once

// How a client proves its account to the relay without sending anything that a listener could use again: the relay
// sends a nonce, and the client answers with a code computed from it and the key of its token.

#include <string>
#include <string_view>

namespace rooms::wire {

/// The key of a token's secret: the digest that the game server keeps of it, in hexadecimal digits.
std::string keyOf(std::string_view secret);
/// What names a token without giving its key away: a hash of the key, shorter than the key.
std::string tokenIdOf(std::string_view key);
/// A message authentication code of the nonce under the key.
std::string proofOf(std::string_view key, std::string_view nonce);
/// Compares in a time that does not depend on where the texts differ.
bool sameProof(std::string_view one, std::string_view other);
/// A fresh nonce for `Challenge`.
std::string newNonce();

} // namespace rooms::wire
