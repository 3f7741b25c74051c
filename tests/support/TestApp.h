#pragma once

// The real game without a window, on a virtual clock and a seeded random source, against the real server. A test plays
// it as a person would; what cannot be done, such as tapping what is not there, throws and says what the screen shows.

#include "engine/Device.h"
#include "engine/Stage.h"
#include "support/Player.h"
#include "support/Query.h"
#include "support/TestHost.h"
#include "ui/Alertas.h"

namespace support {

using namespace std::chrono_literals;

struct AppOptions {
    engine::Locale locale{engine::Language::English, "GB"};
    bool lightTheme = false;
    std::uint32_t seed = 1;
    /// How long an open seat waits for a house player.
    std::chrono::seconds houseDelay{0};
    /// Empty for a new one that goes with the app. A given folder is kept, and also holds the server's database.
    std::string dataFolder;
    /// The newest version of the game that the server names; empty for the game's own.
    std::string newestVersion;
};

class TestApp {
public:
    static constexpr engine::Seconds FRAME{0.02};

    /// Launches the game, which then shows its splash.
    explicit TestApp(const AppOptions& options = {});
    ~TestApp();

    // The life of the process.

    /// Kills the game where it stands and launches it again, with the same data folder and server.
    void restart();
    void goToBackground();
    void returnToForeground();

    // Short cuts.

    /// Makes an account, stores it as signed in and opens the main screen, with the daily gift and the modes' tutorials
    /// already seen. The result arranges things on the server in that player's name.
    Player signInAs(const std::string& name);
    Player signInAsGuest() { return signInAs(""); }
    /// Another account on the same server.
    Player newPlayer(const std::string& name);
    /// Shows the scene and lets it settle.
    void open(kwizendor::Escena scene);

    // Time.

    /// One frame.
    void step();
    void advance(engine::Seconds time);
    /// Until no request is under way and no scene is changing; at least 0.3 s, in which a popup closes.
    void settle();
    /// Throws when the condition does not come true within the limit.
    void advanceUntil(const std::function<bool()>& condition, engine::Seconds limit = 60s);
    void waitFor(const Query& query, engine::Seconds limit = 60s);
    /// Moves the calendar alone, the server's too.
    void skipCalendar(std::chrono::seconds time);

    // Looking. Only what is visible, on the screen or in a list, and not behind a popup or an overlay counts.

    template <class Screen>
    Screen* screen() const {
        // The screen stands on the theme's ground.
        const auto& children = engine::stage().scene()->children();
        return children.empty() ? nullptr : dynamic_cast<Screen*>(children.back().get());
    }
    template <class Screen>
    bool showing() const {
        return screen<Screen>() != nullptr;
    }
    /// In drawing order.
    std::vector<engine::Node*> findAll(const Query& query) const;
    engine::Node& find(const Query& query) const;
    /// Where a tap on the node lands, once it has been scrolled into view if it lies in a list.
    engine::Vec2 aimAt(const Query& query) const;
    bool sees(const Query& query) const { return findAll(query).size() > query.index; }
    /// Every text and picture in view, for a failure's message.
    std::string describe() const;
    void savePicture(const std::string& path) const;

    // Acting. Each of these settles afterwards, except `touch`.

    /// Scrolls the node into view if it lies in a list, and taps its centre.
    void tap(const Query& query);
    void tap(engine::Vec2 point);
    /// A tap that takes a single frame, for races.
    void touch(engine::Vec2 point);
    void touch(const Query& query);
    void drag(engine::Vec2 from, engine::Vec2 to);
    void press(engine::Key key);
    void pressBack() { press(engine::Key::Back); }
    /// Into the edit box that has the keyboard.
    void type(const std::string& text);
    /// Taps the edit box and types over what it holds.
    void fill(const Query& field, const std::string& text);

    // What lies outside the game.

    TestNetwork& network();
    TestHost& host();
    /// A real room relay runs on loopback. Each frame waits for its replies, so none is ever late.
    std::uint16_t relayPort() const;
    void stopRelay();
    const std::vector<std::string>& logLines() const;
    const std::vector<std::string>& soundsPlayed() const;
    const std::vector<std::string>& urlsOpened() const;
    /// The texts that the desktop showed in a window of its own, such as a disk that refuses the settings.
    const std::vector<std::string>& desktopMessages() const;
    const std::string& dataFolder() const;

private:
    struct World;
    struct Process;

    void launch();

    std::unique_ptr<World> world_;
    std::unique_ptr<Process> process_;
};

} // namespace support
