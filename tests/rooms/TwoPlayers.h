#pragma once

// Two clients of one relay, and the first steps of most tests.

#include "support/RoomPlayer.h"

#include <gmock/gmock.h>

namespace rooms {

struct TwoPlayers {
    explicit TwoPlayers(const Settings& settings) : ana("Ana", settings), bea("Bea", settings) {}

    void settle() { support::settle({&ana.client, &bea.client}); }

    /// Settles, and discards what the players were told on the way.
    void skip() {
        settle();
        ana.told();
        bea.told();
    }

    void connect() {
        ana.client.connect();
        bea.client.connect();
        skip();
    }

    void meet() {
        connect();
        ana.client.create("sala", options);
        settle();
        bea.client.join("sala");
        skip();
    }

    RoomOptions options{.properties = {{"idioma", "es"}},
                        .seatLifetime = std::chrono::hours(1),
                        .emptyLifetime = std::chrono::minutes(1)};
    support::RoomPlayer ana;
    support::RoomPlayer bea;
};

} // namespace rooms
