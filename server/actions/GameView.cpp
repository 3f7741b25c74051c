/*
 * Turns a game into the members of an answer as one of its players sees it, then adds how much
 * time is left or how long ago it ended. writeGame builds a short-lived GameView, whose
 * constructor settles the viewer's seat, the other seats and one rival. Its write then emits the
 * state, the players and the part that belongs to the game's mode. The view keeps references to
 * the world, the game and the answer, so these must outlive it. The time writers and dateText keep
 * no state.
 */
#include "server/actions/Views.h"
#include "server/rules/Board.h"

#include <fmt/chrono.h>

namespace server {
namespace {

// The numbers go to the client as they stand, this one in "tipoPendiente" and the pace in
// "tipoPartida", so changing one changes the protocol.
enum class Pending { No = -1, SeekingOpponent = 0, WaitingForOthers = 1, MustAccept = 2 };
enum class Pace { TurnBased = 1, Live = 2 };

/// One game as one of its players sees it.
class GameView {
public:
    GameView(const Call& call, const Game& game, UserId viewer)
        : world_(call.world), caller_(call.caller.id), out_(call.answer), game_(game), me_(game.seatOf(viewer)) {
        std::ranges::copy_if(game.seats, std::back_inserter(opponents_),
                             [&](const Seat& seat) { return seat.user != viewer; });
        // chooseRival ends in opponents_.front(), which needs at least one opponent. A game
        // without one skips it and keeps the default seat.
        if (!opponents_.empty())
            rival_ = game.seatOf(chooseRival());
    }

    void write() {
        writeState();
        writePlayers();
        switch (game_.mode) {
        case Mode::Board:
            return writeBoard();
        case Mode::ThreeInARow:
            return writeGrid();
        case Mode::Duel:
            return writeDuel();
        }
    }

private:
    /// Among several opponents the winner stands for all, since the client only tells a loss to "jugador2".
    /// Someone who is still to accept is told of the host.
    UserId chooseRival() const {
        if (me_.presence == Presence::Invited)
            return game_.seats.front().user;
        // If player 9 won against 7 and 8, both losers get 9 as their rival, while 9 goes on to
        // the playerAfter rule below.
        if (game_.winner != NOBODY && game_.winner != me_.user)
            return game_.winner;
        const UserId next = game_.playerAfter(me_.user);
        return next != NOBODY ? next : opponents_.front().user;
    }

    Pending pending() const {
        if (game_.state != State::Waiting)
            return Pending::No;
        if (game_.isSeeking())
            return Pending::SeekingOpponent;
        // Reached only in a waiting game that seeks nobody, so what is missing is an acceptance:
        // the viewer's own or that of others.
        return me_.presence == Presence::Invited ? Pending::MustAccept : Pending::WaitingForOthers;
    }

    void writeState() {
        // Whoever has left a game that others play on sees it as lost.
        const bool leftEarly = !game_.isOver() && me_.presence == Presence::Left;
        const bool myTurn = game_.turn == me_.user;
        out_.numberAsText("idPartida", game_.id);
        out_.numberAsText("idTorneo", game_.tournament);
        out_.numberAsText("modoJuego", static_cast<int>(game_.mode));
        out_.number("tipoPartida", static_cast<int>(game_.live ? Pace::Live : Pace::TurnBased));
        out_.text("idioma", game_.language);
        out_.text("fecha", dateText(game_.created));
        // leftEarly changes what is written here and under "ganador", not the game itself: the
        // viewer reads a surrender won by rival_ while the others play on.
        out_.numberAsText("estado", static_cast<int>(leftEarly ? State::Surrendered : game_.state));
        out_.numberAsText("tipoPendiente", static_cast<int>(pending()));
        out_.numberAsText("ganador", leftEarly ? rival_.user : game_.winner);
        out_.number("ronda", game_.round);
        out_.number("tuturno", myTurn);
        out_.numberAsText("tieneTurno", game_.turn);
        // The names count from 1 and the array from 0, so wildcards[0] is "comodin1".
        // changeWildcards reads them back under the same names.
        for (int i = 0; i < WILDCARD_KINDS; ++i)
            out_.number(fmt::format("comodin{}", i + 1), me_.wildcards[i].uses);
        out_.number("mostrarPopComodines", myTurn);
    }

    void writePlayers() {
        const std::string myName = world_.users.nameOf(me_.user);
        const std::string rivalName = world_.users.nameOf(rival_.user);
        out_.text("jugador1", myName);
        out_.text("jugador2", rivalName);
        out_.numberAsText("idJugador2", rival_.user);
        // The rival comes first here, the reverse of "jugador1" and "jugador2" above.
        out_.array("nombresJugadores", std::array{rivalName, myName},
                   [&](const std::string& name) { out_.text(name); });
        out_.text("partidaMultiple", game_.isMultiplayer() ? "SI" : "NO");
        if (game_.isMultiplayer())
            writeOpponents();
        else if (me_.user == caller_) // A bracket also shows the games of others, but nothing of their chats.
            out_.number("chat", world_.social.hasUnread(me_.user, rival_.user));
    }

    // Every list runs over opponents_ in the same order, so one index means the same player in all
    // of them.
    void writeOpponents() {
        out_.array("jugadores", opponents_, [&](const Seat& seat) { out_.text(world_.users.nameOf(seat.user)); });
        out_.array("contrarios", opponents_, [&](const Seat& seat) { out_.numberAsText(seat.user); });
        out_.array("casillas", opponents_, [&](const Seat& seat) { out_.numberAsText(seat.square); });
        out_.objects("estrellitas_multi", opponents_, [&](const Seat& seat) { writeStars(seat); });
        // This is the bare tick count of the time that lastHeard returns, so another precision
        // there would change the number sent.
        out_.numberAsText("fechaUltimoChat", world_.social.lastHeard(game_.id, me_.user).time_since_epoch().count());
    }

    void writeStars(const Seat& seat) {
        for (int i = 0; i < CATEGORIES; ++i)
            out_.numberAsText(std::to_string(i + 1), seat.stars[i]);
    }

    void writeBoard() {
        out_.numberAsText("casilla", me_.square);
        out_.numberAsText("casilla_otro", rival_.square);
        out_.object("estrellitas", [&] { writeStars(me_); });
        out_.object("estrellitas_otro", [&] { writeStars(rival_); });

        const Challenge challenge = challengeToShow();
        // The sign carries the phase: challenge 42 goes out as "42" while it is open and as "-42"
        // when its result is still unseen.
        out_.numberAsText("idReto", challenge.phase == Challenge::Phase::ResultUnseen ? -challenge.id : challenge.id);
        out_.numberAsText("idRetador", challenge.challenger.user);
        out_.numberAsText("idRetado", challenge.challenged.user);
    }

    /// The open challenge of this player, else one whose result they have not seen, else an empty one.
    Challenge challengeToShow() const {
        if (game_.isOverFor(me_.user))
            return {};
        if (const Challenge* open = openChallenge(game_); open && open->involves(me_.user))
            return *open;
        // An unseen result is shown to the challenger alone. If several wait, the first in the
        // game's list is taken.
        const auto unseen = std::ranges::find_if(game_.challenges, [&](const Challenge& challenge) {
            return challenge.phase == Challenge::Phase::ResultUnseen && challenge.challenger.user == me_.user;
        });
        return unseen != game_.challenges.end() ? *unseen : Challenge{};
    }

    void writeGrid() {
        out_.objects("casillas3R", game_.cells, [&](const Cell& cell) {
            out_.numberAsText("idUsuario", cell.holder);
            out_.numberAsText("categoria", cell.category);
            out_.numberAsText("aciertos", cell.hits);
            out_.number("icono", static_cast<int>(cell.badge));
        });
    }

    void writeDuel() {
        out_.numbersAsTexts("puntos1", me_.points);
        out_.numbersAsTexts("puntos2", rival_.points);
        out_.numbersAsTexts("categoriasDuelo", game_.roundCategories);
    }

    const World& world_;
    UserId caller_;
    Answer& out_;
    const Game& game_;
    // Refers to the seat inside game_, whereas opponents_ and rival_ are copies made when the view
    // was built.
    const Seat& me_;
    std::vector<Seat> opponents_;
    Seat rival_; ///< Empty while the game seeks an opponent.
};

} // namespace

void writeGame(const Call& call, const Game& game, UserId viewer) {
    GameView(call, game, viewer).write();
    if (!game.isOverFor(viewer)) {
        writeTimeLeft(call, game.deadline);
        return;
    }
    // A finished game tells how long ago it ended. Its end was its last change of turn, which gave it a new deadline.
    const Time ended = std::clamp(game.deadline - TURN_TIME, game.created, call.world.now);
    // The clamp keeps this length from going below zero, and it needs created to be no later than
    // now. Rounding down makes an end 59 seconds ago read as 0 minutes.
    writeDuration(call, std::chrono::floor<std::chrono::minutes>(call.world.now - ended));
}

void writeTimeLeft(const Call& call, Time deadline) {
    using namespace std::chrono;
    // A deadline already past counts as zero. Rounding up makes 30 seconds left read as 1 minute,
    // so 0 appears only once the time has run out.
    writeDuration(call, ceil<minutes>(std::max(deadline - call.world.now, seconds(0))));
}

// Splits the length into whole days, then the hours of the rest, then the minutes: 1565 minutes
// give 1 day, 2 hours and 5 minutes.
void writeDuration(const Call& call, std::chrono::minutes length) {
    using namespace std::chrono;
    call.answer.number("dias", length / days(1));
    call.answer.number("horas", length % days(1) / hours(1));
    call.answer.number("minutos", length % hours(1) / minutes(1));
}

// Formats in UTC whatever zone the server runs in, so the epoch gives "1970-01-01 00:00:00".
std::string dateText(Time time) {
    return fmt::format("{:%Y-%m-%d %H:%M:%S}", fmt::gmtime(std::chrono::system_clock::to_time_t(time)));
}

} // namespace server
