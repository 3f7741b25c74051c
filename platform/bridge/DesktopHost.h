#pragma once

// The platform layer of a desktop. There is no advertising, social network or analytics here, so it sends nothing
// anywhere; but it answers every message that a screen waits on.

#include "bridge/Host.h"

#include <functional>

namespace bridge {

class DesktopHost : public Host {
public:
    /// Finds the pending notification and hands it over on the main thread: a map, or anything else for none.
    using NotificationSource = std::function<void(std::function<void(engine::Value)> answer)>;

    /// Without a source, or when it takes more than a few seconds, no notification is pending.
    explicit DesktopHost(NotificationSource notifications = {}) : notifications_(std::move(notifications)) {}

    void receive(const std::string& name, const engine::Value& value) override;

private:
    void answerNotification() const;

    NotificationSource notifications_;
};

} // namespace bridge
