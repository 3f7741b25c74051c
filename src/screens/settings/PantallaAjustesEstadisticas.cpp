/*
 * Shows one user's totals in two steps: init() builds the frame and sends the request, and
 * recibirEstadis() adds the table and the level when the answer comes. The user's id decides
 * whether there is a share button and whose level the label names. The language set decides the
 * title, the background and what the request carries.
 */
#include "screens/settings/PantallaAjustesEstadisticas.h"

#include "core/MensajesPlataforma.h"
#include "net/EstadisPartidaActual.h"
#include "ui/TablaEstadisticas.h"

namespace kwizendor {
namespace {

constexpr int ACIERTOS_POR_NIVEL = 100;
/// Stars, games and challenges each count by themselves.
constexpr int GANADOS_POR_NIVEL = 50;

// Each count is divided by itself and its remainder dropped, so counts never top each other up.
// With 250 right answers, 60 stars, 49 games and 120 challenges the level is 2 + 1 + 0 + 2 = 5.
std::int64_t nivelDe(const EstadisPartidaActual& estadis) {
    std::int64_t aciertos = 0;
    for (int categoria = 1; categoria <= Constantes::NUM_CATEGORIAS; ++categoria)
        aciertos += estadis.getAciertosCat(categoria);

    std::int64_t nivel = aciertos / ACIERTOS_POR_NIVEL;
    // A braced list needs one type, so the games won go through aEntero() to join the other two.
    for (const int ganados :
         {estadis.getEstrellasGanadas(), Utilidades::aEntero(estadis.getPartidasGanadas()), estadis.getRetosGanados()})
        nivel += ganados / GANADOS_POR_NIVEL;
    return nivel;
}

} // namespace

Escena PantallaAjustesEstadisticas::createScene(std::string_view idioma, int idUsuario) {
    return crearEscenaConTag<PantallaAjustesEstadisticas>(TAG_ESCENA_DETALLE, idioma, idUsuario);
}

bool PantallaAjustesEstadisticas::init(std::string_view idioma, int idUsuario) {
    Alertas::init();
    esAmigo = idUsuario != Jugador::id();
    const bool esFutbol = idioma == Constantes::IDIOMA_ESPANOL_FUT;
    teclaAtras([this] { volver(); });
    const NodosMarco marco = ponerMarco({.titulo = esFutbol ? "partidas_futbol_espaniol" : "partidas_idiomas",
                                         .atras = [this] { volver(); },
                                         .centroTitulo = {260, 765}});
    marco.fondo.setPicture(TablaEstadisticas::fondo(idioma));
    if (!esAmigo)
        ponerCompartir();

    auto peticion = nuevaPeticion<EstadisPartidaActual>(Constantes::ACCION_OBTENER_ESTADIS);
    peticion.setIdUsuario(idUsuario);
    // Only the football set is named here, so any two other values of `idioma` make the same
    // request.
    if (esFutbol)
        peticion.set("idioma", idioma);
    pedir(peticion.serialize(), &PantallaAjustesEstadisticas::recibirEstadis, sinReenvio());
    return true;
}

void PantallaAjustesEstadisticas::ponerCompartir() {
    // The header has no logo, so a strip at the foot signs the capture.
    Node& firma = ponerImagen(*this, conTema("cabecera.jpg"), {240, 48}).setVisible(false);
    // The strip stays hidden until the tap, and must be shown before compartir() for the capture
    // to include it.
    tocarBt(ponerBtCompartir(*this, {240, 140}), [this, &firma] {
        firma.setVisible(true);
        compartir(AlCompartir::QuitarBanner);
    });
}

void PantallaAjustesEstadisticas::recibirEstadis(const EstadisPartidaActual& estadis) {
    MensajesPlataforma::quitarPublicidadFB();
    auto& tabla = add(engine::make<TablaEstadisticas>());
    tabla.mostrar(estadis);
    tabla.ponerBalance(2, "partidas", estadis.getPartidasGanadas(), estadis.getPartidasPerdidas());

    ponerTexto(*this, esAmigo ? "contrario_nivel" : "tu_nivel", Letra::texto(36).caja({400, 80}).centrada(),
               {260, 234});
    ponerLiteral(*this, std::to_string(nivelDe(estadis)), Letra::texto(48).sinPasarDe(90), {380, 245});
}

} // namespace kwizendor
