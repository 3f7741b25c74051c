#pragma once

// Messages between the game and the platform: a name with a value, each way. Listen before sending, since a host may
// answer at once.

#include "bridge/Host.h"
#include "engine/Node.h"
#include "engine/Service.h"

namespace bridge {

class Bridge : public engine::Service<Bridge> {
public:
    using Callback = std::function<void(const engine::Value&)>;

    /// The host must outlive the bridge.
    explicit Bridge(Host& host) : host_(host) {}

    void send(const std::string& name, const engine::Value& value = {});

    /// A reply runs `callback` in the next frame as an action of `target`, so never once the target is gone.
    /// This replaces an earlier listener for that reply in the same group.
    void listen(std::string_view group, std::string_view replyName, engine::Node& target, Callback callback);
    /// Removes the group's listeners. Replies on their way to them are dropped.
    void forget(std::string_view group);

    /// For hosts. A reply that nobody listens for is dropped.
    void reply(std::string_view name, const engine::Value& value = {});

private:
    struct Listener {
        std::string group;
        std::string replyName;
        engine::Weak<engine::Node> target;
        Callback callback;
    };

    Host& host_;
    std::vector<std::shared_ptr<const Listener>> listeners_;
};

inline Bridge& bridge() {
    return Bridge::current();
}

inline void send(const std::string& name, const engine::Value& value = {}) {
    bridge().send(name, value);
}

} // namespace bridge
