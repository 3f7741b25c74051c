#pragma once

// One knockout tournament, and the request that creates, joins or loads one.

#include "net/BaseBean.h"
#include "net/ParticipantesTorneo.h"
#include "net/PartidasTorneo.h"
#include "net/Usuario.h"

namespace kwizendor {

class Torneo : public BaseBean {
public:
    /// The tournament inside the answer to "info_torneo".
    std::optional<Torneo> getTorneo() const { return copiarSiExiste<Torneo>(miembro("torneo")); }

    int getIdTorneo() const { return getInt("idTorneo"); }
    /// The player's current match; 0 when there is none.
    int getIdPartida() const { return getInt("idPartida"); }
    std::string getNombre() const { return getTexto("nombre"); }
    /// "4", "8" or "16".
    std::string getNJugadores() const { return getTexto("nJugadores"); }
    std::string getIdioma() const { return getTexto("idioma"); }
    std::string getFecha() const { return getTexto("fecha"); }
    /// 2 when finished.
    int getEstado() const { return getInt("estado"); }
    int getEliminado() const { return getInt("eliminado"); }
    int getPorTiempo() const { return getInt("porTiempo"); }
    int getDias() const { return getInt("dias"); }
    int getHoras() const { return getInt("horas"); }
    int getMinutos() const { return getInt("minutos"); }

    int countParticipantesTorneo() const { return miembro("participantes").cuantos(); }
    std::optional<ParticipantesTorneo> getParticipantesTorneo(int i) const;
    std::vector<ParticipantesTorneo> getParticipantesTorneo() const;

    /// Rounds count from 1, matches from 0. The last round holds the final, then the match for third place.
    int countPartidasTorneo(int ronda) const { return partidasDe(ronda).cuantos(); }
    std::optional<PartidasTorneo> getPartidasTorneo(int ronda, int i) const;

    /// The podium: each place holds "idUsuario" and "nombre".
    std::optional<Usuario> getPrimero() const { return puesto("primero"); }
    std::optional<Usuario> getSegundo() const { return puesto("segundo"); }
    std::optional<Usuario> getTercero() const { return puesto("tercero"); }

    void setIdTorneo(int idTorneo) { json().agregar("idTorneo", idTorneo); }
    void setPorTiempo(int porTiempo) { json().agregar("porTiempo", porTiempo); }
    void setNombre(std::string_view nombre) { json().agregar("nombre", nombre); }
    void setNJugadores(std::string_view nJugadores) { json().agregar("nJugadores", nJugadores); }
    void setIdioma(std::string_view idioma) { json().agregar("idioma", idioma); }
    /// The user identifiers of the invited players.
    void setParticipantes(const std::vector<int>& ids) { agregarIds("participantes", "participante", ids); }

private:
    ValorJson partidasDe(int ronda) const;
    std::optional<Usuario> puesto(std::string_view nombre) const;
};

} // namespace kwizendor
