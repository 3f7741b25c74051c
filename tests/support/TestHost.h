#pragma once

// The platform layer of a test: it records every message and answers as the desktop does, unless scripted.

#include "bridge/Bridge.h"
#include "bridge/DesktopHost.h"

namespace support {

class TestHost : public bridge::DesktopHost {
public:
    using DesktopHost::DesktopHost;

    /// From now on `message` gets this reply; an empty name is no reply at all.
    void script(const std::string& message, std::string reply, engine::Value value = {}) {
        scripts_[message] = {std::move(reply), std::move(value)};
    }
    void unscript(const std::string& message) { scripts_.erase(message); }
    /// The values sent under that name, oldest first.
    const std::vector<engine::Value>& sent(const std::string& message) { return record_[message]; }
    void clearRecord() { record_.clear(); }

    void receive(const std::string& name, const engine::Value& value) override {
        record_[name].push_back(value);
        if (const auto script = scripts_.find(name); script != scripts_.end())
            bridge::bridge().reply(script->second.first, script->second.second);
        else
            DesktopHost::receive(name, value);
    }

private:
    std::map<std::string, std::pair<std::string, engine::Value>> scripts_;
    std::map<std::string, std::vector<engine::Value>> record_;
};

} // namespace support
