/*
 * Maps a refusal's reason to the key of the text that explains it. Both public functions draw on
 * one constant table, so the list from refusalMessages() and the key from what() cannot disagree.
 */
#include "server/rules/Refusal.h"

#include <algorithm>
#include <array>

namespace server {
namespace {

constexpr auto MESSAGES = std::to_array<RefusalMessage>({
    {Reason::BadRequest, "srv_peticion_incorrecta"},
    {Reason::BadToken, "old_token"},
    {Reason::WrongLogin, "error_login"},
    {Reason::WrongPassword, "srv_clave_incorrecta"},
    {Reason::TooManyAttempts, "srv_demasiados_intentos"},
    {Reason::NameTaken, "error_crear_usuario_existe_usuario"},
    {Reason::BadName, "srv_nombre_no_valido"},
    {Reason::NotAGuest, "srv_no_eres_invitado"},
    {Reason::NoSocialNetwork, "srv_sin_red_social"},
    {Reason::NoMail, "srv_sin_correo"},
    {Reason::NoReminders, "srv_sin_avisos"},
    {Reason::NoSuchUser, "srv_usuario_no_existe"},
    {Reason::Yourself, "srv_eres_tu"},
    {Reason::Unwelcome, "srv_invitacion_bloqueada"},
    {Reason::OpponentCount, "srv_numero_rivales"},
    {Reason::NoSuchGame, "srv_partida_no_existe"},
    {Reason::GameMovedOn, "srv_partida_ha_cambiado"},
    {Reason::NotYourTurn, "srv_no_es_tu_turno"},
    {Reason::NoSuchTournament, "srv_torneo_no_existe"},
    {Reason::TooManyInvited, "srv_demasiados_invitados"},
    {Reason::NoQuestions, "srv_sin_preguntas"},
    {Reason::BadQuestion, "srv_pregunta_no_valida"},
    {Reason::NoSuchQuestion, "srv_pregunta_no_disponible"},
    {Reason::EmptyList, "srv_lista_vacia"},
    {Reason::TooMuchKept, "srv_limite_alcanzado"},
});

} // namespace

std::span<const RefusalMessage> refusalMessages() {
    // The span points into static storage, so it stays valid for the life of the program.
    return MESSAGES;
}

const char* Refusal::what() const noexcept {
    // The search has to succeed, so a new Reason needs its entry in MESSAGES as well. Nothing is
    // allocated, which suits noexcept, and the key outlives the exception.
    return std::ranges::find(MESSAGES, reason_, &RefusalMessage::reason)->key;
}

} // namespace server
