#pragma once

// How the relay learns whose a link is, from whoever keeps the accounts.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace server {

/// The name of the account, if the proof holds for that nonce and the account's token of that id. Called on a
/// thread of the relay's own that proves one hello after another, so one slow answer holds up the other hellos.
using IdentifyAccount = std::function<std::optional<std::string>(std::int64_t account, std::string_view tokenId,
                                                                 std::string_view nonce, std::string_view proof)>;

} // namespace server
