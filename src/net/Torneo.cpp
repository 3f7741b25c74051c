/*
 * Reads a tournament's participants, matches and podium out of its JSON, handing each back as a
 * bean of its own.
 */
#include "net/Torneo.h"

namespace kwizendor {

std::optional<ParticipantesTorneo> Torneo::getParticipantesTorneo(int i) const {
    return copiarSiExiste<ParticipantesTorneo>(miembro("participantes")[i]);
}

std::vector<ParticipantesTorneo> Torneo::getParticipantesTorneo() const {
    return miembro("participantes").objetos(copiar<ParticipantesTorneo>);
}

std::optional<PartidasTorneo> Torneo::getPartidasTorneo(int ronda, int i) const {
    return copiarSiExiste<PartidasTorneo>(partidasDe(ronda)[i]);
}

ValorJson Torneo::partidasDe(int ronda) const {
    // Round 1 is element 0 of the array. Round 0 or a negative one gives an absent value, which
    // counts 0 matches.
    return ronda >= 1 ? miembro("partidas")[ronda - 1] : ValorJson();
}

std::optional<Usuario> Torneo::puesto(std::string_view nombre) const {
    const ValorJson objeto = miembro(nombre);
    if (!objeto.esObjeto())
        return std::nullopt;
    Usuario usuario;
    // `entero` takes the identifier as a JSON integer or as numeric text.
    usuario.setIdUsuario(objeto["idUsuario"].entero()).set("nombre", objeto["nombre"].texto());
    return usuario;
}

} // namespace kwizendor
