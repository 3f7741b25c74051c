#pragma once

// The other device of a live duel, moved step by step by a test. It speaks to the relay and the server directly, and
// each step returns once the game has reacted to it.

#include "realtime/ConstantesTiempoReal.h"
#include "support/RoomPlayer.h"
#include "support/TestApp.h"

namespace support {

/// Asks for a live duel against anyone, on a fresh new-game screen.
void searchLiveDuel(TestApp& app);

class LiveRival {
public:
    LiveRival(TestApp& app, const std::string& name);

    Player& account() { return account_; }
    const rooms::Room& room() const { return device_.client.room(); }
    /// The events of that code that have come so far.
    std::vector<rooms::Event> received(kwizendor::CodigoEvento code);
    /// Whether the game's player has a seat in the rival's room.
    bool hasCompany();

    // Rooms.

    /// Waits for anyone.
    void openRoom();
    /// Waits for the player of that name, which is in lower case. The room is named so too.
    void openRoomFor(const std::string& name, int mode = 3);
    /// Opens a room for that player, whom the server then notifies.
    void invite(const Player& guest);
    /// No search finds a hidden room, but its name is taken.
    void setRoomVisible(bool visible);
    /// Takes the second seat of any room that waits; false when there is none.
    bool enterRoom();
    void leave();
    /// The link ends and the seat is kept.
    void dropLink();
    void comeBack();

    // The start of a duel.

    void announce() { announceAs(account_); }
    void announceAs(const Player& player);
    /// Fetches a duel against that player and sends it as the master, with these members in place of its own.
    void startDuel(const Player& guest, const engine::ValueMap& changes = {});
    void sendStart(const std::string& text, int duelId);

    // The rounds, counted from 0.

    void pressPlay();
    /// That many right answers, and then that many wrong ones.
    void answer(int round, int right, int wrong = 0);

private:
    void create(const std::string& name, int kind, int mode);
    void send(rooms::Event event);
    void settle();

    TestApp& app_;
    Player account_;
    RoomPlayer device_;
};

} // namespace support
