#pragma once

// An account that speaks to the server directly: an opponent, or the game's own player arranging a scene.

#include "support/TestNetwork.h"

namespace support {

class Player {
public:
    static constexpr const char* PASSWORD = "secret-1234";

    /// Signs up; as a guest when `name` is empty.
    Player(TestNetwork::Server server, const std::string& name);

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& token() const { return token_; }

    /// The answer, whether a success or a refusal.
    engine::Value attempt(const std::string& action, engine::ValueMap members = {});
    /// The same, but a refusal throws.
    engine::Value ask(const std::string& action, engine::ValueMap members = {});

private:
    TestNetwork::Server server_;
    int id_ = 0;
    std::string name_;
    std::string token_;
};

} // namespace support
