#include "core/MensajesPlataforma.h"
#include "engine/ColorLayer.h"
#include "net/EstadisPartidaActual.h"
#include "ui/Alertas.h"
#include "ui/BotonCerrar.h"
#include "ui/TablaEstadisticas.h"

namespace kwizendor {
namespace {

constexpr engine::Color COLOR_PANEL{241, 237, 224};

/// The sheet of figures, and the two tabs that choose whose they are.
class Comparacion : public Node {
public:
    Comparacion(Alertas& pantalla, const EstadisPartidaActual& respuesta)
        : tabla_(add(engine::make<TablaEstadisticas>(LugaresTabla{.xPorcentajeTotal = 310, .xTituloEstrellas = 80}))) {
        // The sheet has places for games won and for a level, which a single game lacks. A share of 100% in
        // challenges reaches over the second panel's edge, so the figures lie above the panels.
        tapar({15, 170}, {450, 110});
        tapar({310, 290}, {160, 150});
        tabla_.setZ(1);

        const int mia = respuesta.getListaEstadisPartidaActual(0).idUsuarioElemento == Jugador::id() ? 0 : 1;
        pestanas_ = {{
            {ponerBoton(*this, {"bt_verde.png", "tu", {140, 250}, 24}), respuesta.getListaEstadisPartidaActual(mia)},
            {ponerBoton(*this, {"bt_rojo.png", "oponente", {340, 250}, 24}),
             respuesta.getListaEstadisPartidaActual(1 - mia)},
        }};
        for (const Pestana& pestana : pestanas_)
            pantalla.tocarBtPopup(*pestana.boton, [this, &pestana] { elegir(pestana); });
        elegir(pestanas_.front());
    }

private:
    struct Pestana {
        Ref<Sprite> boton;
        EstadisPartidaActual estadis;
    };

    void tapar(Punto esquina, Caja caja) {
        add(engine::make<engine::ColorLayer>(COLOR_PANEL, caja)).setPosition(esquina);
    }

    void elegir(const Pestana& elegida) {
        for (const Pestana& pestana : pestanas_)
            pestana.boton->setPicture(&pestana == &elegida ? "bt_verde.png" : "bt_rojo.png");
        tabla_.mostrar(elegida.estadis);
    }

    TablaEstadisticas& tabla_;
    std::array<Pestana, 2> pestanas_;
};

} // namespace

void Alertas::pedirEstadisPartida(const DatosPartida& partida, int idContrincante) {
    auto peticion = nuevaPeticion<EstadisPartidaActual>(Constantes::ACCION_OBTENER_ESTADIS_PARTIDA);
    peticion.set("idPartida", partida.idPartida);
    if (idContrincante != 0)
        peticion.set("idContrincante", idContrincante);

    const auto rendirse = [this](const ErrorPeticion&) {
        BDLocal::setStringForKey(BDLocal::HAY_PETICION_REENVIO, "");
        mostrarAlerta("error_obtener_estadis_totales");
    };
    // An answer that finds another popup open is dropped, and its request stays stored.
    const auto alLlegar = [this] {
        if (hayCargando)
            ocultarCargando();
        MensajesPlataforma::quitarPublicidadFB();
        return !hayPopup;
    };
    pedir<EstadisPartidaActual>(
        peticion.serialize(),
        [this, idioma = partida.idioma](const auto& respuesta) { mostrarAlertaEstadisPartida(respuesta, idioma); },
        {.reenvios = 20, .guardarEn = BDLocal::HAY_PETICION_REENVIO, .alRendirse = rendirse, .alLlegar = alLlegar});
}

void Alertas::mostrarAlertaEstadisPartida(const EstadisPartidaActual& respuesta, std::string_view idiomaEstadis) {
    Node* contenido = abrirPopup(200, AlAbrir::DejarAnuncio);
    if (!contenido)
        return;
    ponerMarco(*contenido, {.titulo = "estadisticas", .tamanoTitulo = 30})
        .fondo.setPicture(TablaEstadisticas::fondo(idiomaEstadis));
    ponerBtCerrar(*this, *contenido);
    contenido->add(engine::make<Comparacion>(*this, respuesta));

    tocarBtPopup(ponerBtCompartir(*contenido, {240, 190}), [this] { compartir(); });
}

} // namespace kwizendor
