#include "server/actions/Handlers.h"

namespace server::actions {
namespace {

struct Wording {
    NoticeKind kind;
    std::string_view name;
};

/// How the client tells the kinds apart.
constexpr std::array WORDINGS{
    Wording{NoticeKind::NewGame, "partida_nueva"},  Wording{NoticeKind::Turn, "turno"},
    Wording{NoticeKind::Challenge, "reto"},         Wording{NoticeKind::LiveDuel, "duelo_real"},
    Wording{NoticeKind::TournamentMatch, "torneo"},
};

std::string_view nameOf(NoticeKind kind) {
    return std::ranges::find(WORDINGS, kind, &Wording::kind)->name;
}

/// The screen that a tap on the notice opens.
std::string_view screenOf(const Notice& notice) {
    switch (notice.kind) {
    case NoticeKind::NewGame:
    case NoticeKind::LiveDuel:
        return "PRINCIPAL";
    case NoticeKind::TournamentMatch:
        return "TORNEO";
    case NoticeKind::Turn:
    case NoticeKind::Challenge:
        break;
    }
    switch (notice.mode) {
    case Mode::ThreeInARow:
        return "TRES_EN_RAYA";
    case Mode::Duel:
        return "DUELO";
    case Mode::Board:
        break;
    }
    return "TABLERO";
}

std::string idText(int id) {
    return id == 0 ? std::string() : std::to_string(id);
}

/// A game that names the notices it has safely gets every other one again until it has it; one that names none has
/// each handed over once.
std::vector<DeliveredNotice> handOver(Call& call) {
    NoticeStore& notices = call.world.notices;
    if (!call.request.has("recibidos"))
        return notices.take(call.caller.id, call.world.now);
    const std::vector<int> acknowledged = call.request.ids("recibidos");
    require(acknowledged.size() <= NoticeStore::MAX_ACKNOWLEDGED, Reason::BadRequest);
    return notices.handOver(call.caller.id, acknowledged, call.world.now);
}

} // namespace

void takeNotices(Call& call) {
    call.answer.objects("notificaciones", handOver(call), [&](const DeliveredNotice& delivered) {
        const Notice& notice = delivered.notice;
        call.answer.text("PANTALLA_NOTIFICACION", screenOf(notice));
        call.answer.text("ID_PARTIDA", idText(notice.game));
        call.answer.text("ID_TORNEO", idText(notice.tournament));
        call.answer.number("PARTIDA_REAL", notice.kind == NoticeKind::LiveDuel ? 1 : 0);
        call.answer.text("ID_JUGADOR", idText(notice.other));
        call.answer.text("tipo", nameOf(notice.kind));
        call.answer.text("nombre", delivered.otherName);
        call.answer.number("ID_AVISO", delivered.id);
    });
}

} // namespace server::actions
