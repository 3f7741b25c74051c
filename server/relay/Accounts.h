#pragma once

// How the relay learns whose a link is, from whoever keeps the accounts.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The name of the account, if the proof holds for that nonce; called on the relay's thread, so it must be quick.
using IdentifyAccount =
    std::function<std::optional<std::string>(std::int64_t account, std::string_view nonce, std::string_view proof)>;

} // namespace server
