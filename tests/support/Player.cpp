/*
 * Signs an account up and sends its requests as JSON through the server function, adding the
 * credentials and keeping the token current from the answers.
 */
#include "support/Player.h"

#include <fmt/core.h>

namespace support {

Player::Player(TestNetwork::Server server, const std::string& name) : server_(std::move(server)) {
    // This request runs with the identifier still 0 and no token, as neither exists yet.
    const engine::Value account =
        name.empty() ? ask("crear_invitado")
                     : ask("crear_usuario_sin_correo", {{"nombre", name}, {"pass", PASSWORD}, {"mail", ""}});
    id_ = account["idUsuario"].asInt();
    name_ = name.empty() ? account["nombre"].asText() : name;
    token_ = account["token"].asText();
}

engine::Value Player::attempt(const std::string& action, engine::ValueMap members) {
    // Members that the caller gives are kept, so a test can send another version or token.
    members.insert({{"accion", action}, {"version", "6.0"}, {"deviceID", ""}, {"token", token_}});
    if (id_ != 0)
        members.emplace("idUsuario", id_);
    engine::Value answer = fromJson(server_(toJson(members)));
    // A renewed token is stored even when the answer is a refusal, as this happens before ask()
    // throws.
    if (answer["newToken"].isText())
        token_ = answer["newToken"].asText();
    return answer;
}

engine::Value Player::ask(const std::string& action, engine::ValueMap members) {
    engine::Value answer = attempt(action, std::move(members));
    if (answer["correcto"].asText() != "true")
        throw std::runtime_error(fmt::format("the server refused {}: {}", action, answer["mensaje"].asText()));
    return answer;
}

} // namespace support
