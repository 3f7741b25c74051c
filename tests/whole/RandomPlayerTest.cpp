// A player who does anything at all, anywhere in the game: taps, double taps, drags, typing, the back key, and leaving
// for the background and coming back. Whatever the network does meanwhile, the game must not fall over, and once the
// network is quiet no loading overlay may stay. Nor may its log give away a token or a request. KWIZENDOR_RANDOM_INPUTS
// sets the length of each run, for a long one.

#include "BadNetwork.h"
#include "screens/lobby/PantallaPrincipal.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace kwizendor {
namespace {

using namespace support;
using Phase = engine::TouchEvent::Phase;

int inputsPerRun() {
    const char* chosen = std::getenv("KWIZENDOR_RANDOM_INPUTS");
    return chosen ? std::stoi(chosen) : 3000;
}

/// Between checks that the game comes to rest.
constexpr int BURST = 60;
/// A wanderer soon keeps to a few screens: now and then it starts again from the main one.
constexpr int BURSTS_BEFORE_GOING_HOME = 5;

class RandomPlayer {
public:
    RandomPlayer(TestApp& app, std::uint32_t seed) : app_(app), random_(seed) {}

    void act() {
        switch (pick({30, 6, 6, 5, 4, 3, 2, 4})) {
        case 0:
            app_.touch(target());
            break;
        case 1:
            doubleTap();
            break;
        case 2:
            drag();
            break;
        case 3:
            type();
            break;
        case 4:
            app_.press(pickFrom(KEYS));
            break;
        case 5:
            app_.pressBack();
            break;
        case 6:
            leaveAndReturn();
            break;
        default:
            app_.advance(engine::Seconds(uniform(0, 20)));
            break;
        }
        app_.advance(engine::Seconds(uniform(0, 0.4)));
    }

private:
    static constexpr std::array KEYS{engine::Key::Tab, engine::Key::Return, engine::Key::Backspace, engine::Key::Left};
    static constexpr std::array<const char*, 7> TEXTS{
        "a", "Zoë", "secret-1234", "ñandú é ü", "12", "😀 ok", "a much longer text than any box in the game takes in"};

    /// Mostly something on the screen, at times anywhere at all.
    engine::Vec2 target() {
        const auto shown = app_.findAll({"anything", [](const engine::Node&) { return true; }});
        if (shown.empty() || pick({1, 4}) == 0) {
            const engine::Size size = engine::stage().size();
            return {static_cast<float>(uniform(0, size.width)), static_cast<float>(uniform(0, size.height))};
        }
        return shown[static_cast<std::size_t>(uniform(0, static_cast<double>(shown.size())))]->bounds().centre();
    }

    void doubleTap() {
        const engine::Vec2 point = target();
        app_.touch(point);
        app_.touch(point);
    }

    void drag() {
        const engine::Vec2 from = target();
        const engine::Vec2 to = target();
        const int moves = 1 + static_cast<int>(uniform(0, 12));
        engine::stage().post(engine::TouchEvent{Phase::Began, from});
        for (int move = 1; move <= moves; ++move) {
            app_.step();
            const float along = static_cast<float>(move) / static_cast<float>(moves);
            engine::stage().post(engine::TouchEvent{Phase::Moved, from + (to - from) * along});
        }
        engine::stage().post(engine::TouchEvent{Phase::Ended, to});
        app_.step();
    }

    void type() { engine::stage().post(engine::TextEvent{pickFrom(TEXTS)}); }

    void leaveAndReturn() {
        app_.goToBackground();
        app_.advance(engine::Seconds(uniform(0, 3)));
        app_.returnToForeground();
    }

    double uniform(double from, double to) { return std::uniform_real_distribution<double>(from, to)(random_); }
    std::size_t pick(std::initializer_list<double> weights) {
        return std::discrete_distribution<std::size_t>(weights)(random_);
    }
    template <class Choices>
    typename Choices::value_type pickFrom(const Choices& choices) {
        return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random_)];
    }

    TestApp& app_;
    std::mt19937 random_;
};

enum class Network { Good, DropsAndDelays, Garbled };

struct Play {
    Network network;
    std::uint32_t seed;
    bool signedIn;
};

std::string nameOf(const testing::TestParamInfo<Play>& info) {
    static constexpr std::array names{"GoodNetwork", "DropsAndDelays", "GarbledNetwork"};
    return fmt::format("{}{}Seed{}", names.at(static_cast<std::size_t>(info.param.network)),
                       info.param.signedIn ? "SignedIn" : "Fresh", info.param.seed);
}

struct RandomPlay : testing::TestWithParam<Play> {};

TEST_P(RandomPlay, NothingFallsOverAndNoOverlayOutlastsTheNetwork) {
    const Play run = GetParam();
    TestApp app({.seed = run.seed});
    if (run.signedIn)
        app.signInAsGuest();
    RandomPlayer player(app, run.seed);
    std::optional<BadNetwork> network;
    if (run.network != Network::Good)
        network.emplace(app, run.seed, run.network == Network::Garbled);

    // The secret part of each token the game has held; the stamp after the dot changes with every answer. An altered
    // answer may leave a short made-up one, which proves nothing.
    std::set<std::string> secrets;
    for (int input = 1; input <= inputsPerRun(); ++input) {
        player.act();
        if (network)
            network->step();
        if (input % BURST != 0)
            continue;
        if (network)
            network->quieten();
        app.settle();
        const auto* screen = app.screen<Alertas>();
        ASSERT_FALSE(screen && screen->hayCargando) << "after input " << input << ": " << app.describe();
        if (const std::string token = BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN); token.size() > 16)
            secrets.insert(token.substr(0, token.find('.')));
        if (Jugador::haEntrado() && input % (BURST * BURSTS_BEFORE_GOING_HOME) == 0)
            app.open(PantallaPrincipal::createScene(false));
    }
    // Nor does the log give away a token or a request.
    EXPECT_TRUE(!run.signedIn || !secrets.empty());
    for (const std::string& line : app.logLines()) {
        EXPECT_EQ(line.find("\"accion\""), std::string::npos) << line;
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
}

INSTANTIATE_TEST_SUITE_P(Seeded, RandomPlay,
                         testing::Values(Play{Network::Good, 1, false}, Play{Network::Good, 2, true},
                                         Play{Network::DropsAndDelays, 3, false},
                                         Play{Network::DropsAndDelays, 4, true}, Play{Network::Garbled, 5, false},
                                         Play{Network::Garbled, 6, true}),
                         nameOf);

} // namespace
} // namespace kwizendor
