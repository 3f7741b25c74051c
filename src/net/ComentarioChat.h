#pragma once

// The request and the answer of a chat, between two users or about a game, and each comment of that answer.

#include "net/BaseBean.h"

namespace kwizendor {

class ComentarioChat : public BaseBean {
public:
    /// Of an answer: non-zero when the two users may chat.
    int getSomosAmigos() const { return miembro("somosAmigos").numero(); }
    int countListaComentarios() const { return comentarios().cuantos(); }
    ComentarioChat getListaComentarios(int i) const;
    std::vector<ComentarioChat> getListaComentarios() const;

    /// Of a comment, which also holds "texto", "fecha" and either "idUsuario" or, in a game chat, "jugador".
    std::string getIdChat() const { return getTexto("idChat"); }
    /// 1 when the player wrote this comment of a game chat.
    int getEsMio() const { return miembro("esMio").numero(); }

private:
    bool esDePartida() const { return miembro("listaComentarios").esNulo(); }
    ValorJson comentarios() const { return miembro(esDePartida() ? "listaComentariosMulti" : "listaComentarios"); }
    ComentarioChat leerComentario(ValorJson objeto) const;
};

} // namespace kwizendor
