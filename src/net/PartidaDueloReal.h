#pragma once

// A live duel, or one against the automatic opponent, through its whole life: the request for its questions, its state
// while it is played, and its result.

#include "core/Pregunta.h"
#include "net/BaseBean.h"

namespace kwizendor {

class PartidaDueloReal : public BaseBean {
public:
    /// Adds "rondas" once a round has been recorded.
    std::string serialize() const override;

    /// The text that starts the duel on the other device. It names this player as the opponent and holds no "token",
    /// "deviceID" or "newToken" at any depth. No other text of a duel may be sent to the peer.
    std::string textoParaRival() const;
    /// The duel that such a text starts, seen from this device; nothing when the text cannot be read.
    static std::optional<PartidaDueloReal> desdeRival(std::string_view texto, int idPartida);

    /// The member itself or, with an index of 0 or more, that element of it; 0 when absent.
    int getInt(std::string_view nombre, int indice = -1) const;
    static int getIntPregunta(ValorJson pregunta, std::string_view nombre) { return pregunta[nombre].entero(); }

    int countPreguntas() const { return miembro("preguntas").cuantos(); }
    Pregunta getPreguntas(int i) const;
    std::vector<Pregunta> getPreguntas() const;
    void clearPreguntas() { json().quitar("preguntas"); }

    void setNombreContrincante(std::string_view nombre) { set("nombreContrincante", nombre); }
    void setIdPartida(int idPartida) { set("idPartida", idPartida); }
    void setIdJugador2(int idJugador2) { set("idJugador2", idJugador2); }
    void setRonda(int ronda) { set("ronda", ronda); }
    void setEstado(int estado) { set("estado", estado); }
    void setMaster(int master) { set("master", master); }
    void setTipo(int tipo) { set("tipo", tipo); }
    void setGanador(int ganador) { set("ganador", ganador); }

    /// Records one player's finished round (1 to 4) for the result.
    void addRonda(int idUsuario, int ronda, int aciertos);

private:
    std::vector<ObjetoJson> rondas_;
};

} // namespace kwizendor
