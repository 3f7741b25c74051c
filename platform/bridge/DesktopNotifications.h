#pragma once

// The desktop's notification service, reached over the session bus. Nothing here waits for it while the game runs:
// requests and their answers pass through GLib's main context, which `poll` turns, so a slow or missing service costs
// the game nothing. Only quitting waits a moment, to close what the service is still to number.

#include <functional>
#include <memory>
#include <string>

namespace bridge {

class DesktopNotifications {
public:
    struct Options {
        std::string appName;
        /// The absolute path of a picture; empty for none.
        std::string icon;
        /// The name of the program's desktop file, without ".desktop".
        std::string desktopEntry;
        /// The bus to use; empty for the session's own.
        std::string busAddress;
    };

    struct Notification {
        std::string summary;
        std::string body;
        bool sound = true;
    };

    /// Told, by the key it was shown under, that the player has clicked a notification.
    using Clicked = std::function<void(const std::string& key)>;

    DesktopNotifications(Options options, Clicked clicked);
    ~DesktopNotifications();
    DesktopNotifications(const DesktopNotifications&) = delete;
    DesktopNotifications& operator=(const DesktopNotifications&) = delete;

    /// Replaces the notification shown under the same key, if it is still there.
    void show(const std::string& key, const Notification& notification);
    /// Takes the notification shown under that key off the desktop.
    void withdraw(const std::string& key);
    enum class Delivery {
        /// The service has yet to say its number, however long it takes.
        Waiting,
        /// Shown, taken off again, or never to be shown for want of a bus to reach a service on.
        Settled,
        /// The service failed to show it, or went away before it answered.
        Failed,
    };
    /// How the latest notification shown under that key has fared.
    Delivery delivery(const std::string& key) const;
    /// Handles what the service has answered or announced. Call it often; it never waits.
    void poll();

private:
    struct Service;
    std::unique_ptr<Service> service_;
};

} // namespace bridge
