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
#include <set>
#include <vector>

namespace bridge {

class DesktopHost : public Host {
public:
    /// Says which notices the game now has safely, by their "ID_AVISO", and asks for those it does not have yet; it
    /// hands them over on the main thread, as a list of maps, each the payload of a notification with its words under
    /// "titulo" and "texto"; one without words needs no showing. Anything but a list means that the question went
    /// unanswered, and the same notices are named again next time.
    using NoticeSource =
        std::function<void(const std::vector<std::string>& handled, std::function<void(engine::Value)> answer)>;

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
    void show(const engine::Value& notice, const std::string& id);
    void open(const std::string& key);
    void changePreferences(const std::string& name, const engine::Value& value);
    /// Those whose notifications the desktop has now shown, or no longer waits to show, are the game's safely; those
    /// that it failed to show come again.
    void settleShown();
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
    /// Told apart so that what the server answers one player never reaches the next.
    int session_ = 0;
    bool inBackground_ = false;
    /// The account that the game last registered for notices; empty after a logout.
    std::string registered_;
    /// The game waits for the pending notification until the server answers, or for a few seconds at most.
    bool waiting_ = false;
    std::map<std::string, engine::Value> shown_;
    /// Each notice by its number, from when it arrives until the server has heard that the game has it; the server
    /// hands it over again until then.
    std::set<std::string> known_;
    /// The notices on their way to the desktop, under the key of their notification.
    std::map<std::string, std::vector<std::string>> showing_;
    /// The notices that the game has safely, which the next question to the server names.
    std::vector<std::string> handled_;
    std::optional<engine::ValueMap> clicked_;
    std::optional<engine::ValueMap> invitation_;
    engine::Clock::TimePoint invitationEnds_;
    /// The answers of the server and of the patience timer may come after this host.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace bridge
