/*
 * Writes the texts of a duel and turns the one from the opponent's device into this device's view
 * of it. Rounds are kept apart in `rondas_` until `serialize` joins them to a copy of the bean.
 * The opponent's text is built from another copy, which does not pass through `conSobre`.
 */
#include "net/PartidaDueloReal.h"

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "net/Lectores.h"

namespace kwizendor {
namespace {

Pregunta leerPreguntaDeDuelo(ValorJson objeto) {
    return leerPregunta(objeto, &ValorJson::entero);
}

} // namespace

std::string PartidaDueloReal::serialize() const {
    ObjetoJson peticion = json();
    // Recorded rounds replace a list already in the bean; without this, `anexar` would add to it.
    if (!rondas_.empty())
        peticion.quitar("rondas");
    for (const ObjetoJson& ronda : rondas_)
        peticion.anexar("rondas", ronda.raiz());
    return conSobre(std::move(peticion));
}

std::string PartidaDueloReal::textoParaRival() const {
    ObjetoJson duelo = json();
    duelo.poner("estado", Constantes::ESTADO_PARTIDA_INICIADA);
    duelo.poner("nombreContrincante", BDLocal::getStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO));
    duelo.poner("version", Constantes::VERSION_JUEGO);
    for (const char* secreto : {"token", "deviceID", "newToken"})
        duelo.quitarEnProfundidad(secreto);
    return duelo.escribir();
}

std::optional<PartidaDueloReal> PartidaDueloReal::desdeRival(std::string_view texto, int idPartida) {
    PartidaDueloReal duelo;
    if (!duelo.deserialize(texto))
        return std::nullopt;
    duelo.setIdPartida(idPartida);
    // Must come before the next line, while "idUsuario" still holds the value from the text. If
    // that is 5 and this player is 8, the duel ends up with "idJugador2" 5 and "idUsuario" 8.
    duelo.setIdJugador2(duelo.getIdUsuario());
    duelo.setIdUsuario(BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO));
    duelo.setEstado(Constantes::ESTADO_PARTIDA_INICIADA);
    duelo.setMaster(0);
    return duelo;
}

int PartidaDueloReal::getInt(std::string_view nombre, int indice) const {
    return (indice < 0 ? miembro(nombre) : miembro(nombre)[indice]).entero();
}

Pregunta PartidaDueloReal::getPreguntas(int i) const {
    return leerPreguntaDeDuelo(miembro("preguntas")[i]);
}

std::vector<Pregunta> PartidaDueloReal::getPreguntas() const {
    return miembro("preguntas").objetos(leerPreguntaDeDuelo);
}

void PartidaDueloReal::addRonda(int idUsuario, int ronda, int aciertos) {
    ObjetoJson& objeto = rondas_.emplace_back();
    objeto.agregar("idUsuario", idUsuario);
    objeto.agregar("ronda", ronda);
    objeto.agregar("aciertos", aciertos);
}

} // namespace kwizendor
