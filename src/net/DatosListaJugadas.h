#pragma once

// One game: an entry of the game lists, the request of most game actions, and the answer to a round or a challenge.

#include "net/BaseBean.h"
#include "net/Lectores.h"

namespace kwizendor {

class DatosListaJugadas : public BaseBean {
public:
    int getIdPartida() const { return getInt("idPartida"); }
    int getModoJuego() const { return getInt("modoJuego"); }
    int getEstado() const { return getInt("estado"); }
    int getTuturno() const { return getInt("tuturno"); }
    int getRonda() const { return getInt("ronda"); }
    /// -1 while unknown.
    int getGanador() const { return miembro("ganador").entero(-1); }
    int getIdJugador2() const { return getInt("idJugador2"); }
    int getEstrellita() const { return getInt("estrellita"); }
    int getCasilla() const { return getInt("casilla"); }
    int getCasilla_otro() const { return getInt("casilla_otro"); }
    int getIdRetado() const { return getInt("idRetado"); }

    int getComodin1() const { return miembro("comodin1").numero(); }
    int getComodin2() const { return miembro("comodin2").numero(); }
    int getComodin3() const { return miembro("comodin3").numero(); }
    int getMostrarPopComodines() const { return miembro("mostrarPopComodines").numero(); }
    int getAciertos1() const { return miembro("aciertos1").numero(); }
    int getAciertos2() const { return miembro("aciertos2").numero(); }
    int getIdJugadorRetador() const { return miembro("idRetador").numero(); }
    int getHayChat() const { return miembro("chat").numero(); }
    std::int64_t getFechaUltimoChat() const { return miembro("fechaUltimoChat").largo(); }

    std::string getPartidaMultiple() const { return getTexto("partidaMultiple"); }
    std::string getIdReto() const { return getTexto("idReto"); }
    /// The first of the names, which is the opponent's.
    std::string getNombresJugadores() const { return miembro("nombresJugadores")[0].texto(); }

    std::vector<int> getPuntos1Servidor() const { return leerPorRonda(miembro("puntos1")); }
    std::vector<int> getPuntos2Servidor() const { return leerPorRonda(miembro("puntos2")); }
    std::vector<int> getCategoriasDueloServidor() const { return leerPorRonda(miembro("categoriasDuelo")); }
    std::vector<Casilla3R> getCasilla3RServidor() const { return leerCasillas3R(miembro("casillas3R")); }
    /// The seven questions of a challenge in playing order; none unless all seven came.
    std::vector<Pregunta> getPreguntasReto() const;

    /// One value for each category: 1 for a right answer.
    void setRespuestas(const std::vector<int>& respuestas);
    /// The user identifiers of the players of a game to be created.
    void setJugadoresServidor(const std::vector<int>& ids) { agregarIds("jugadores", "jugador", ids); }

    // The lists of a game list entry, filled only by `Partidas::getDatosListas`.
    /// 2 or more marks a game with several opponents.
    int numJugadores = 0;
    Estrellas estrellitas;
    Estrellas estrellitasOtro;
    std::vector<Estrellas> estrellitasMulti;
    std::vector<int> puntos1;
    std::vector<int> puntos2;
    std::vector<int> contrarios;
    std::vector<int> casillas;
    std::vector<std::string> jugadores;
    std::vector<int> categoriasDuelo;
    std::vector<Casilla3R> casillas3R;
};

} // namespace kwizendor
