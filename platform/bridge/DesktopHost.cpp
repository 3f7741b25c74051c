#include "bridge/DesktopHost.h"

#include "bridge/Bridge.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Stage.h"

#include <fmt/format.h>
#include <sodium/randombytes.h>

#include <array>
#include <utility>

namespace bridge {
namespace {

using engine::Value;
using engine::ValueList;
using engine::ValueMap;

/// The splash screen waits for the answer, so a stalled server must not hold it for long.
constexpr engine::Seconds NOTIFICATION_PATIENCE{3};
/// A live invitation lasts a minute from when it was sent, a little before it came.
constexpr std::chrono::seconds INVITATION_TIME{55};
/// What the routing does not read: the words of the notification and the number of its notice.
constexpr std::array NOT_ROUTED{"titulo", "texto", "ID_AVISO"};
/// As many as the server forgets at once.
constexpr std::size_t MOST_HANDLED = 64;

constexpr const char* IDENTIFIER_FILE = "device-id";
constexpr std::size_t IDENTIFIER_BYTES = 16;

struct FixedAnswer {
    std::string_view message;
    std::string_view reply;
    Value value;
};

const std::vector<FixedAnswer>& fixedAnswers() {
    // To a share or a query for friends, a null value would mean "log in and ask again".
    static const std::vector<FixedAnswer> ANSWERS{
        {"loginFB", "loginFBError", {}},
        {"mostrarVideo", "errorVerVideoPubliCompleto", {}},
        {"mostrarPublicidadCompleta", "publicidadNoCargada", {}},
        {"compartirFBcaptura", "compartidoCorrecto", false},
        {"invitablesFB", "getAmigosFB", ValueMap{{"amigos", ValueList{}}}},
        {"amigosFB", "getAmigosFB", ValueMap{{"amigos", ValueList{}}}},
    };
    return ANSWERS;
}

/// Random, so that it says nothing about the machine, and kept apart from the settings, which a logout wipes.
std::string deviceIdentifier() {
    const std::string path = engine::files().writableFolder() + IDENTIFIER_FILE;
    std::string identifier = engine::Files::read(path).value_or("");
    if (identifier.size() == 2 * IDENTIFIER_BYTES &&
        identifier.find_first_not_of("0123456789abcdef") == std::string::npos)
        return identifier;

    std::array<unsigned char, IDENTIFIER_BYTES> bytes{};
    randombytes_buf(bytes.data(), bytes.size());
    identifier = fmt::format("{:02x}", fmt::join(bytes, ""));
    engine::Files::write(path, identifier);
    return identifier;
}

bool isOn(const Value& value, const char* member) {
    return value[member].asText() == "1";
}

/// With grouping, each game's notification replaces its own last one.
std::string keyOf(const Value& notice, bool grouped) {
    if (!grouped)
        return "all";
    if (const std::string game = notice["ID_PARTIDA"].asText(); !game.empty())
        return "game " + game;
    if (const std::string tournament = notice["ID_TORNEO"].asText(); !tournament.empty())
        return "tournament " + tournament;
    return "player " + notice["ID_JUGADOR"].asText();
}

} // namespace

DesktopHost::DesktopHost(Desktop desktop) : desktop_(std::move(desktop)) {
    if (desktop_.notifications)
        notifications_.emplace(*desktop_.notifications, [this](const std::string& key) { open(key); });
}

DesktopHost::~DesktopHost() {
    *alive_ = false;
}

void DesktopHost::receive(const std::string& name, const Value& value) {
    if (name == "mirarNotificacion")
        answerNotification();
    if (name == "dameLocale")
        bridge().reply(name, ValueMap{{"locale", engine::device().country()}, {"UID", deviceIdentifier()}});
    if (name.starts_with("grabarPrefs"))
        changePreferences(name, value);
    if (name == "quitarNotificaciones")
        withdrawShown([](const Value&) { return true; });
    if (name == "quitarNotificacionesPartida")
        withdrawShown([game = value["idPartida"].asText()](const Value& notice) {
            return notice["ID_PARTIDA"].asText() == game;
        });
    // A phone registers for pushes as the player's main screen opens, which is also when someone has signed in.
    if (name == "registrarGCM" && value["idUsuario"].asText() != registered_) {
        registered_ = value["idUsuario"].asText();
        untilAsking_ = engine::Seconds::zero();
    }
    if (name == "logoutFB") {
        // The next player starts with the first-run settings.
        preferences_ = {};
        registered_.clear();
        forgetNotices();
        // What is on its way belongs to the player who has gone: the server hands it to them when they come back.
        ++session_;
        asking_ = false;
        known_.clear();
        showing_.clear();
        handled_.clear();
    }
    for (const FixedAnswer& answer : fixedAnswers())
        if (answer.message == name)
            bridge().reply(answer.reply, answer.value);
}

void DesktopHost::advance(engine::Seconds elapsed) {
    if (notifications_)
        notifications_->poll();
    settleShown();
    untilAsking_ -= elapsed;
    // What came while the player looked at the window is told as they leave it.
    if (const bool background = engine::stage().isPaused(); std::exchange(inBackground_, background) != background)
        untilAsking_ = background ? engine::Seconds::zero() : untilAsking_;
    if (untilAsking_ <= engine::Seconds::zero())
        askForNotices();
}

void DesktopHost::answerNotification() {
    if (clicked_ || !preferences_.notices || !desktop_.notices) {
        bridge().reply("recibirNotificacion", takePending());
        return;
    }
    // The server may have something newer: ask it first, and answer in any case.
    waiting_ = true;
    if (engine::Node* scene = engine::stage().scene())
        scene->after(NOTIFICATION_PATIENCE, [this, alive = std::weak_ptr(alive_)] {
            if (!alive.expired())
                answerWaiting({});
        });
    askForNotices();
}

void DesktopHost::answerWaiting(const Value& notification) {
    if (std::exchange(waiting_, false))
        bridge().reply("recibirNotificacion", notification);
}

void DesktopHost::askForNotices() {
    untilAsking_ = ASKING_INTERVAL;
    if (!preferences_.notices || !desktop_.notices || asking_)
        return;
    asking_ = true;
    std::vector<std::string> handled(handled_.begin(), handled_.begin() + std::min(handled_.size(), MOST_HANDLED));
    desktop_.notices(handled, [this, alive = std::weak_ptr(alive_), session = session_, handled](const Value& notices) {
        if (alive.expired() || session != session_)
            return;
        asking_ = false;
        if (notices.isList())
            for (const std::string& id : handled) {
                // The server has forgotten it.
                std::erase(handled_, id);
                known_.erase(id);
            }
        receiveNotices(notices);
        // Told at once, so that a game that quits now does not show them again at its next start.
        if (notices.isList() && !handled_.empty())
            untilAsking_ = engine::Seconds::zero();
    });
}

void DesktopHost::receiveNotices(const Value& notices) {
    for (const Value& notice : notices.asList()) {
        if (!notice.isMap())
            continue;
        // The server hands a notice over again until it hears that the game has it.
        const std::string id = notice["ID_AVISO"].asText();
        if (!id.empty() && !known_.insert(id).second)
            continue;
        if (preferences_.notices)
            show(notice, id);
        else if (!id.empty())
            handled_.push_back(id);
    }
    if (waiting_)
        answerWaiting(takePending());
}

void DesktopHost::show(const Value& notice, const std::string& id) {
    if (notice["PARTIDA_REAL"].asInt() != 0) {
        invitation_ = notice.asMap();
        invitationEnds_ = engine::clock().now() + INVITATION_TIME;
    }
    // One without words needs no showing.
    if (!notifications_ || notice["texto"].asText().empty()) {
        if (!id.empty())
            handled_.push_back(id);
        return;
    }
    const std::string key = keyOf(notice, preferences_.grouped);
    // A newer notice of a game replaces its older notification, also one shown while the grouping was otherwise.
    shown_.erase(key);
    withdrawShown([about = keyOf(notice, true)](const Value& older) { return keyOf(older, true) == about; });
    shown_[key] = notice;
    notifications_->show(
        key, {.summary = notice["titulo"].asText(), .body = notice["texto"].asText(), .sound = preferences_.sound});
    if (!id.empty())
        showing_[key].push_back(id);
}

void DesktopHost::settleShown() {
    using Delivery = DesktopNotifications::Delivery;
    std::erase_if(showing_, [this](const auto& entry) {
        const Delivery delivery = notifications_ ? notifications_->delivery(entry.first) : Delivery::Settled;
        if (delivery == Delivery::Waiting)
            return false;
        if (delivery == Delivery::Failed) {
            // Not the game's: the server hands it over again, and it is shown then.
            for (const std::string& id : entry.second)
                known_.erase(id);
            return true;
        }
        handled_.insert(handled_.end(), entry.second.begin(), entry.second.end());
        untilAsking_ = engine::Seconds::zero();
        return true;
    });
}

void DesktopHost::open(const std::string& key) {
    const auto notice = shown_.find(key);
    if (notice == shown_.end())
        return;
    clicked_ = notice->second.asMap();
    shown_.erase(notice);
    if (desktop_.bringToFront)
        desktop_.bringToFront();
}

Value DesktopHost::takePending() {
    std::optional<ValueMap> pending = std::exchange(clicked_, std::nullopt);
    if (!pending && invitation_ && engine::clock().now() < invitationEnds_)
        pending = invitation_;
    // Whatever the player is led to, the invitation is answered there.
    invitation_.reset();
    if (!pending)
        return {};
    for (const char* member : NOT_ROUTED)
        pending->erase(member);
    return *pending;
}

void DesktopHost::changePreferences(const std::string& name, const Value& value) {
    if (name == "grabarPrefsNotis") {
        preferences_.notices = isOn(value, "notis");
        if (!preferences_.notices)
            forgetNotices();
        else
            untilAsking_ = engine::Seconds::zero();
    }
    if (name == "grabarPrefsSonido")
        preferences_.sound = isOn(value, "sonido");
    if (name == "grabarPrefsAgrupar")
        preferences_.grouped = isOn(value, "agrupar");
}

void DesktopHost::withdrawShown(const std::function<bool(const Value&)>& about) {
    std::erase_if(shown_, [&](const auto& entry) {
        const bool withdrawn = about(entry.second);
        if (withdrawn && notifications_)
            notifications_->withdraw(entry.first);
        return withdrawn;
    });
}

void DesktopHost::forgetNotices() {
    withdrawShown([](const Value&) { return true; });
    clicked_.reset();
    invitation_.reset();
}

} // namespace bridge
