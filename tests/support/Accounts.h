#pragma once

// Accounts that a relay of a test can prove without a game server: account N has the secret "secret-N".

#include "rooms/wire/Proof.h"
#include "server/relay/Accounts.h"

#include <map>

namespace support {

struct Accounts {
    static std::string secretOf(std::int64_t account) { return "secret-" + std::to_string(account); }

    /// Holds on to this object.
    server::IdentifyAccount identify() const {
        return [this](std::int64_t account, std::string_view token, std::string_view nonce,
                      std::string_view proof) -> std::optional<std::string> {
            namespace wire = rooms::wire;
            const auto name = names.find(account);
            const std::string key = wire::keyOf(secretOf(account));
            if (name == names.end() || token != wire::tokenIdOf(key) ||
                !wire::sameProof(proof, wire::proofOf(key, nonce)))
                return std::nullopt;
            return name->second;
        };
    }

    /// By account.
    std::map<std::int64_t, std::string> names;
};

} // namespace support
