#pragma once

// A board game between accounts, arranged and played directly on the server.

#include "support/TestApp.h"

namespace support {

class BoardGame {
public:
    /// Starts the game with `first` to move. Two or more `others` make it a game with several opponents.
    BoardGame(Player& first, const std::vector<Player*>& others, const std::string& language = "en");

    int id() const { return id_; }
    /// The game's screen, opened by its identifier.
    kwizendor::Escena scene() const;
    engine::Value seenBy(Player& player) const { return ask(player, "info_partida"); }
    /// The categories, in rising order.
    std::vector<int> starsOf(Player& player) const;

    // Moves of the player whose turn it is.

    void winStars(Player& player, const std::vector<int>& categories) const;
    /// Misses a question on that square, which passes the turn.
    void miss(Player& player, int square = 2) const;
    /// Challenges `rival` and answers at once.
    void challenge(Player& player, const Player& rival, int hits) const;
    void answerChallenge(Player& player, int hits) const;
    void surrender(Player& player) const { ask(player, "terminar_partida"); }

    // The game's own player, on the device.

    std::string squareKey() const { return "CASILLA_" + std::to_string(id_); }
    std::string rollKey() const { return "TIRADA_" + std::to_string(id_); }
    /// Opens the game as it would be after that roll on that square.
    void openRolled(TestApp& app, int square, int roll) const;
    /// Opens the game one step before the square, and takes that step.
    void stepOnto(TestApp& app, int square) const;

private:
    engine::Value ask(Player& player, const std::string& action, engine::ValueMap members = {}) const;
    void move(Player& player, engine::ValueMap members) const;

    int id_;
};

/// The tumbling die.
Query die();
/// The two squares on offer: [0] lies ahead and [1] behind.
Query option();

} // namespace support
