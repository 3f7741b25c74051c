/*
 * Feeds one arbitrary text to a fresh object of each bean type and treats a crash or an exception
 * as the finding. exerciseBeans notes the stored token, readIntoEach runs readInto once for each
 * type, and readInto parses the text, picks the exercise overload that suits the bean and ends
 * with a round trip through serialize. The overloads call one another for nested beans, so a
 * tournament found inside a list is walked as well. The results are mostly dropped; what must hold
 * goes through require. The token is compared last, after the sixteen beans have run.
 */
#include "net/ExerciseBeans.h"

#include "core/BDLocal.h"
#include "net/BeanDatosPartida.h"
#include "net/ComentarioChat.h"
#include "net/DatosListaJugadas.h"
#include "net/DatosRanking.h"
#include "net/EstadisPartidaActual.h"
#include "net/EstadisTorneo.h"
#include "net/GrupoPreguntas.h"
#include "net/OtrosJuegos.h"
#include "net/ParticipantesTorneo.h"
#include "net/PartidaDueloReal.h"
#include "net/Partidas.h"
#include "net/PartidasTorneo.h"
#include "net/PreguntaError.h"
#include "net/Torneo.h"
#include "net/Torneos.h"
#include "net/Usuario.h"

#include <stdexcept>

namespace kwizendor {
namespace {

// Both ends of int, one step below zero, and a few small positions, so that an index check which
// subtracts, multiplies or forgets the sign shows up even on an empty list.
constexpr int INDICES[] = {std::numeric_limits<int>::min(), -1, 0, 1, 4, std::numeric_limits<int>::max()};

// Throws instead of using assert, so the check also works in builds that define NDEBUG.
void require(bool condition, const char* failure) {
    if (!condition)
        throw std::logic_error(failure);
}

/// Evaluating the arguments is the whole point.
template <class... Results>
void use(const Results&...) {}

// Plain one-member accessors share a few readings, so one of each kind stands for the rest.

void exercise(const BaseBean&) {}

void exercise(const BeanDatosPartida& bean) {
    use(bean.getDatosPartida(), bean.getOrdenPublicidad());
}

void exercise(const ComentarioChat& bean) {
    use(bean.getSomosAmigos(), bean.countListaComentarios(), bean.getListaComentarios());
    for (const int i : INDICES)
        use(bean.getListaComentarios(i).getIdChat());
}

void exercise(const DatosListaJugadas& bean) {
    use(bean.getGanador(), bean.getComodin1(), bean.getFechaUltimoChat(), bean.getIdReto(), bean.getNombresJugadores(),
        bean.getPuntos1Servidor(), bean.getCasilla3RServidor(), bean.getPreguntasReto());
}

void exercise(const DatosRanking& bean) {
    use(bean.getPosicionUsuario(), bean.countListaNombres());
    for (const int i : INDICES)
        use(bean.getListaNombres(i), bean.getListaNumPartidasGanadas(i), bean.getListaIdGanador(i));
}

void exercise(const EstadisPartidaActual& bean) {
    use(bean.getAciertosCat1(), bean.getPartidasGanadas(), bean.countListaEstadisPartidaActual());
    for (const int i : INDICES)
        use(bean.getListaEstadisPartidaActual(i));
}

void exercise(const EstadisTorneo& bean) {
    use(bean.getN16_1());
}

void exercise(const GrupoPreguntas& bean) {
    use(bean.countPreguntas(), bean.getPreguntas());
    for (const int i : INDICES)
        use(bean.getPreguntas(i));
}

void exercise(const ParticipantesTorneo& bean) {
    use(bean.getIdUsuario(), bean.getNombre());
}

void exercise(const PartidasTorneo& bean) {
    use(bean.getIdPartida(), bean.getGanador());
    // The nested game has its own overload, chosen by the type that getJSONPartida returns.
    exercise(bean.getJSONPartida());
}

void exercise(const Torneo& bean) {
    use(bean.getIdTorneo(), bean.getTorneo(), bean.getPrimero(), bean.getParticipantesTorneo());
    for (const int i : INDICES) {
        // One argument varies while the other stays fixed: first the outer index with match 0,
        // then the match index with outer index 1. Pairs of two extreme values are not tried.
        use(bean.getParticipantesTorneo(i), bean.countPartidasTorneo(i), bean.getPartidasTorneo(i, 0));
        if (const auto match = bean.getPartidasTorneo(1, i))
            exercise(*match);
    }
}

void exercise(const Torneos& bean) {
    for (const int i : INDICES)
        use(bean.getTorneosEsperando(i), bean.getTorneosLeToca(i), bean.getTorneosTerminados(i));
    for (const Torneo& tournament : bean.getTorneosMeToca())
        exercise(tournament);
}

// Taken by value because addEntrada changes the bean and readInto still needs its own unchanged
// for the round trip.
void exercise(Partidas bean) {
    for (const Partidas::Lista list : Partidas::LISTAS) {
        for (const DatosListaJugadas& entry : bean.getJugadas(list))
            exercise(entry);
        use(Partidas::getDatosListas(bean.entradas(list)[0]));
        // The new entry is read from the very list that grows, so addEntrada has to cope with an
        // argument taken from its own bean. An empty list reaches this line too, as nothing checks
        // the count before asking for element 0.
        bean.addEntrada(list, bean.entradas(list)[0]);
    }
    if (const auto tournaments = bean.getTorneos())
        exercise(*tournaments);
}

void exercise(PartidaDueloReal bean) {
    use(bean.countPreguntas(), bean.getPreguntas());
    for (const int i : INDICES)
        use(bean.getPreguntas(i), bean.getInt("categorias", i));

    // A name counts only straight after an opening brace or a comma. Inside a string value its
    // quotes would be escaped, so a player's text that merely mentions "token" does not raise a
    // false alarm.
    const std::string forPeer = bean.textoParaRival();
    for (const char* name : {R"("token":)", R"("deviceID":)", R"("newToken":)"})
        for (const std::string before : {"{", ","})
            require(forPeer.find(before + name) == std::string::npos, "a secret goes to the peer");
    require(PartidaDueloReal::desdeRival(forPeer, 1).has_value(), "the peer cannot read the duel");

    // Leaves the bean as at the end of a duel, with a round added and the questions removed, and
    // then writes it. This needs the copy too.
    bean.addRonda(1, 1, 5);
    bean.clearPreguntas();
    use(bean.serialize());
}

void exercise(const Usuario& bean) {
    use(bean.getListaAmigosEncontrados(), bean.getListaUsuariosEncontrados(), bean.getListaEnemigosEncontrados());
    for (const int i : INDICES)
        use(bean.getListaAmigosEncontrados(i));
}

// Takes a fresh bean by value. Types without an overload of their own, such as OtrosJuegos and
// PreguntaError, end in the empty BaseBean one and still get the three common getters and the
// round trip.
template <class Bean>
void readInto(Bean bean, std::string_view text) {
    // The result is ignored on purpose: most inputs may fail to parse, and the accessors must work
    // on what the bean holds then as well.
    bean.deserialize(text);
    use(bean.getCorrecto(), bean.getMensaje(), bean.getIdUsuario());
    exercise(bean);
    bean.setAccion("ding");
    // Reads its own output back into the same bean, so "ding" has to survive both directions.
    require(bean.deserialize(bean.serialize()) && bean.getTexto("accion") == "ding", "a request does not read back");
}

// The comma fold runs from left to right, with a new object for each type, so no bean sees what
// another has read.
template <class... Beans>
void readIntoEach(std::string_view text) {
    (readInto(Beans(), text), ...);
}

} // namespace

void exerciseBeans(std::string_view text) {
    const std::string token = BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN);
    readIntoEach<BeanDatosPartida, ComentarioChat, DatosListaJugadas, DatosRanking, EstadisPartidaActual, EstadisTorneo,
                 GrupoPreguntas, OtrosJuegos, ParticipantesTorneo, PartidaDueloReal, Partidas, PartidasTorneo,
                 PreguntaError, Torneo, Torneos, Usuario>(text);
    require(BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN) == token, "reading a text changed the token");
}

} // namespace kwizendor
