#include "bridge/DesktopHost.h"

#include "bridge/Bridge.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Stage.h"

#include <fmt/format.h>
#include <sodium/randombytes.h>

#include <array>

namespace bridge {
namespace {

using engine::Value;
using engine::ValueList;
using engine::ValueMap;

/// The splash screen waits for the answer, so a stalled server must not hold it for long.
constexpr engine::Seconds NOTIFICATION_PATIENCE{3};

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

} // namespace

void DesktopHost::receive(const std::string& name, const Value& /*value*/) {
    if (name == "mirarNotificacion")
        answerNotification();
    if (name == "dameLocale")
        bridge().reply(name, ValueMap{{"locale", engine::device().country()}, {"UID", deviceIdentifier()}});
    for (const FixedAnswer& answer : fixedAnswers())
        if (answer.message == name)
            bridge().reply(answer.reply, answer.value);
}

void DesktopHost::answerNotification() const {
    const auto answerOnce = [answered = std::make_shared<bool>(false)](const Value& notification) {
        // Even an empty map would make the game navigate.
        if (!std::exchange(*answered, true))
            bridge().reply("recibirNotificacion", notification.asMap().empty() ? Value() : notification);
    };
    if (!notifications_) {
        answerOnce({});
        return;
    }
    if (engine::Node* scene = engine::stage().scene())
        scene->after(NOTIFICATION_PATIENCE, [answerOnce] { answerOnce({}); });
    notifications_(answerOnce);
}

} // namespace bridge
