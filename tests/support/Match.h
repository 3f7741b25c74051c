#pragma once

// A duel or a three-in-a-row game between two accounts, arranged and played directly on the server.

#include "support/Player.h"
#include "ui/Navegacion.h"

namespace support {

class Match {
public:
    /// The actions of one mode, and the way to open its screen.
    struct Mode {
        int number;
        /// Ends the name of each of its actions.
        std::string suffix;
        kwizendor::Escena (*open)(const std::string& id);
    };
    static const Mode DUEL;
    static const Mode THREE_IN_A_ROW;

    /// Starts the game with `first` to move.
    Match(Mode mode, Player& first, Player& second, const std::string& language = "en");

    int id() const { return id_; }
    /// "info_partida" gives the action that loads a game of this mode.
    std::string action(const std::string& stem) const { return stem + mode_.suffix; }
    /// The game's screen, opened by its identifier.
    kwizendor::Escena scene() const { return mode_.open(std::to_string(id_)); }

    engine::Value seenBy(Player& player) const;
    /// Reports the player's round. A duel ignores the cell.
    void play(Player& player, int hits, int cell = 0) const;

private:
    Mode mode_;
    int id_;
};

} // namespace support
