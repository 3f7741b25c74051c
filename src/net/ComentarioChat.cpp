/*
 * Rebuilds each comment of a chat answer as a bean of its own, holding only the members its kind
 * of chat uses.
 */
#include "net/ComentarioChat.h"

namespace kwizendor {
namespace {

// A member that is absent or not a text is left unset.
void copiarTexto(ValorJson objeto, std::string_view nombre, ComentarioChat& comentario) {
    if (objeto[nombre].esTexto())
        comentario.set(nombre, objeto[nombre].texto());
}

ComentarioChat comentarioEntreDos(ValorJson objeto) {
    ComentarioChat comentario;
    copiarTexto(objeto, "idChat", comentario);
    for (const char* nombre : {"idUsuario", "idAmigo"})
        if (objeto[nombre].esTexto())
            comentario.set(nombre, objeto[nombre].textoNumerico());
    // Set even when the answer has none, so this kind of comment has a "texto" member in any case.
    comentario.set("texto", objeto["texto"].texto());
    copiarTexto(objeto, "fecha", comentario);
    return comentario;
}

ComentarioChat comentarioDePartida(ValorJson objeto) {
    ComentarioChat comentario;
    for (const char* nombre : {"idChat", "jugador", "texto", "fecha"})
        copiarTexto(objeto, nombre, comentario);
    // The sense is turned round: a true "esMensajeOtro" gives "esMio" 0, a false one 1. Absent, it
    // leaves "esMio" unset.
    if (const ValorJson deOtro = objeto["esMensajeOtro"]; deOtro.existe())
        comentario.set("esMio", deOtro.esVerdadero() ? 0 : 1);
    return comentario;
}

} // namespace

ComentarioChat ComentarioChat::getListaComentarios(int i) const {
    return leerComentario(comentarios()[i]);
}

std::vector<ComentarioChat> ComentarioChat::getListaComentarios() const {
    return comentarios().objetos([this](ValorJson objeto) { return leerComentario(objeto); });
}

// The kind of chat is decided by the answer holding the list, not by the comment.
ComentarioChat ComentarioChat::leerComentario(ValorJson objeto) const {
    return esDePartida() ? comentarioDePartida(objeto) : comentarioEntreDos(objeto);
}

} // namespace kwizendor
