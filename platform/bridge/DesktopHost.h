#pragma once

// The platform layer of a desktop. There is no advertising, social network or analytics here, so it sends nothing
// anywhere; but it answers every message that a screen waits on. In place of a phone's push notifications it asks the
// game's server for the player's notices now and then, shows them through the desktop's notification service, and
// hands the one that the player clicks to the game as the pending notification.

#include "bridge/DesktopNotifications.h"
#include "bridge/Host.h"
#include "engine/Clock.h"

#include <functional>
#include <map>
#include <optional>

namespace bridge {

class DesktopHost : public Host {
public:
    /// Asks for the notices that came since the last time and hands them over on the main thread: a list of maps,
    /// each the payload of a notification with its words under "titulo" and "texto"; anything else for none.
    using NoticeSource = std::function<void(std::function<void(engine::Value)> answer)>;

    /// What the player chose in the settings, which the game also sends as they change.
    struct Preferences {
        bool notices = true;
        bool sound = true;
        /// One notification for each game, else one for all.
        bool grouped = true;
    };

    struct Desktop {
        /// Without one, no notice ever comes.
        NoticeSource notices;
        /// Without them, none is shown; but a live invitation still reaches the game when it returns.
        std::optional<DesktopNotifications::Options> notifications;
        /// Raises the window and then brings the game back to the foreground.
        std::function<void()> bringToFront;
    };

    static constexpr engine::Seconds ASKING_INTERVAL{25};

    explicit DesktopHost(Desktop desktop = {});
    ~DesktopHost() override;

    void receive(const std::string& name, const engine::Value& value) override;

    /// Asks for notices when it is time and handles the clicks. The game calls it every frame, in the background too.
    void advance(engine::Seconds elapsed);
    void setPreferences(const Preferences& preferences) { preferences_ = preferences; }

private:
    void answerNotification();
    void answerWaiting(const engine::Value& notification);
    void askForNotices();
    void receiveNotices(const engine::Value& notices);
    void show(const engine::Value& notice);
    void open(const std::string& key);
    void changePreferences(const std::string& name, const engine::Value& value);
    /// Takes the notifications about such notices off the desktop.
    void withdrawShown(const std::function<bool(const engine::Value&)>& about);
    void forgetNotices();
    /// The notification clicked, or else a live invitation not yet over; null for none.
    engine::Value takePending();

    Desktop desktop_;
    std::optional<DesktopNotifications> notifications_;
    Preferences preferences_;
    engine::Seconds untilAsking_{0};
    bool asking_ = false;
    bool inBackground_ = false;
    /// The account that the game last registered for notices; empty after a logout.
    std::string registered_;
    /// The game waits for the pending notification until the server answers, or for a few seconds at most.
    bool waiting_ = false;
    std::map<std::string, engine::Value> shown_;
    std::optional<engine::ValueMap> clicked_;
    std::optional<engine::ValueMap> invitation_;
    engine::Clock::TimePoint invitationEnds_;
    /// The answers of the server and of the patience timer may come after this host.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace bridge
