#include "screens/lobby/CuadroTorneo.h"

#include "core/Constantes.h"
#include "core/Utilidades.h"
#include "engine/Log.h"
#include "screens/lobby/Flor.h"
#include "ui/Jugador.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace kwizendor {
namespace {

constexpr float ESCALA_FLOR = 0.5F;
constexpr float X_FLOR = 139;
constexpr float X_NOMBRE = 315;
/// The lines that lead into a round stand at the left edge of its page.
constexpr float X_ENTRADA = 2;

struct Pagina {
    const char* fondo;
    const char* clave;
    /// The height of each match's cell.
    std::array<float, 8> celdas;
    /// The lines that bring in the winners of the round before: the stem of their pictures, and their heights.
    const char* linea;
    std::array<float, 8> lineas;
};

/// By round.
constexpr std::array<Pagina, FASES.size()> PAGINAS{{
    {"torneos_fondo_octavos.jpg", "octavos", {661, 587, 512, 437, 363, 288, 213, 138}, "", {}},
    {"torneos_fondo_cuartos.jpg", "cuartos", {621, 470, 321, 172}, "octavos", {642, 605, 490, 451, 343, 305, 194, 156}},
    {"torneos_fondo_semis.jpg", "semifinal", {551, 251}, "cuartos", {589, 513, 290, 215}},
    {"torneos_fondo_primer_tercer.jpg", "finales", {551, 251}, "final", {480, 331}},
}};

const Pagina& paginaDe(Fase fase) {
    return PAGINAS.at(static_cast<std::size_t>(fase));
}

Letra enVerdeSi(bool destaca, const Letra& letra) {
    return destaca ? letra.color(VERDE) : letra;
}

void ponerLinea(Node& pagina, std::string_view linea, std::size_t partida, Punto centro) {
    ponerImagen(pagina, fmt::format("torneos_linea_{}_{}.png", linea, partida % 2 + 1), centro);
}

Fase desplazada(Fase fase, int rondas) {
    return static_cast<Fase>(static_cast<int>(fase) + rondas);
}

/// The lines that lead into that round.
void ponerLineas(Node& pagina, const Torneo& torneo, Fase fase, float x) {
    const auto anteriores = partidasDe(torneo, desplazada(fase, -1));
    // Once both semi-finals are decided, the lines also lead the losers to their match.
    const bool conPerdedores = fase == Fase::Finales && std::ranges::count_if(anteriores, estaDecidida) == 2;
    for (std::size_t i = 0; i < anteriores.size(); ++i)
        if (estaDecidida(anteriores[i]))
            ponerLinea(pagina, conPerdedores ? "semis" : paginaDe(fase).linea, i, {x, paginaDe(fase).lineas.at(i)});
}

void ponerLineasAlPodio(Node& pagina, const Torneo& torneo, float x) {
    const Pagina& finales = paginaDe(Fase::Finales);
    if (torneo.getPrimero())
        ponerLinea(pagina, finales.linea, 0, {x, finales.lineas[0]});
    if (torneo.getTercero())
        ponerLinea(pagina, finales.linea, 1, {x, finales.lineas[1]});
}

/// A player's flower, and the name a little lower.
void ponerJugador(Node& pagina, std::string nombre, const Estrellas& estrellas, bool gana, float yFlor, float yNombre) {
    ponerFlor(pagina, "flor_vacia.png", estrellas, {X_FLOR, yFlor}, ESCALA_FLOR);
    ponerLiteral(pagina, std::move(nombre), enVerdeSi(gana, Letra::texto(20).cajaDeFila()), {X_NOMBRE, yNombre});
}

void ponerDatosPartida(Node& pagina, const PartidasTorneo& partida, float y) {
    engine::log("################ Ronda {}", partida.getRonda());
    const bool decidida = estaDecidida(partida);
    const bool propia = juegaEn(partida, Jugador::id());
    if (decidida && propia)
        engine::log("partida->getGanador(){}", partida.getGanador());
    const Punto centro{240, y};
    if (decidida)
        ponerImagen(pagina, propia ? "torneos_partida_terminada_mia.png" : "torneos_partida_terminada.png", centro);
    else if (propia)
        ponerImagen(pagina, "torneos_partida_mia.png", centro.masPixeles(0, 2));

    const BeanDatosPartida juego = partida.getJSONPartida();
    const bool ganaPrimero = partida.getGanador() == partida.getIdJugador1();
    ponerJugador(pagina, juego.getTexto("jugador2"), juego.getEstrellitasOtro(), decidida && !ganaPrimero, y + 16,
                 y + 4);
    ponerJugador(pagina, juego.getTexto("jugador1"), juego.getEstrellitas(), decidida && ganaPrimero, y - 17, y - 33);
    if (!decidida)
        ponerLiteral(pagina,
                     Utilidades::ponerFecha(juego.getInt("dias"), juego.getInt("horas"), juego.getInt("minutos")),
                     Letra::texto(16).cajaDeFila().aLaDerecha(), {200, y - 16});
}

void ponerRotulosDeFinales(Node& pagina, const Torneo& torneo) {
    ponerTexto(pagina, "primer_segundo_puesto", Letra::titulo(24), {240, 620}, 1);
    ponerTexto(pagina, "tercer_cuarto_puesto", Letra::titulo(24), {240, 320}, 1);
    if (tercerPuestoCancelado(torneo))
        ponerTexto(pagina, "partida_cancelada", Letra::texto(26).cajaDeFila(), {300, 241});
}

void ponerPuesto(Node& pagina, const std::optional<Usuario>& puesto, const Letra& letra, Punto centro) {
    if (puesto)
        ponerLiteral(pagina, puesto->getTexto("nombre"), enVerdeSi(puesto->getIdUsuario() == Jugador::id(), letra),
                     centro, 1);
}

/// The second's and the third's names stand beside the podium in boxes as wide as a row's, which reach well past the
/// screen's edge. Each box is cut back to the screen, so that a long name keeps the edge it is aligned to and shrinks
/// rather than runs off the screen.
void ponerPuestoAlLado(Node& pagina, const std::optional<Usuario>& puesto, engine::HAlign alineado, Punto centro) {
    constexpr engine::Size CAJA{450, 80};
    constexpr float MARGEN = 10;
    const float x = engine::Vec2(centro).x;
    const bool aLaDerecha = alineado == engine::HAlign::Right;
    const float borde = aLaDerecha ? x + CAJA.width / 2 : x - CAJA.width / 2;
    const float fin =
        aLaDerecha ? std::max(x - CAJA.width / 2, MARGEN) : std::min(x + CAJA.width / 2, TAMANO_DISENO.width - MARGEN);
    const Letra letra = Letra::titulo(20).caja(Caja::enPixeles(std::abs(fin - borde), CAJA.height));
    ponerPuesto(pagina, puesto, aLaDerecha ? letra.aLaDerecha() : letra,
                {Punto::enPixeles((borde + fin) / 2, 0).x, centro.y});
}

} // namespace

CuadroTorneo::CuadroTorneo(const Torneo& torneo, Fase primera) : PageView(TAMANO_DISENO) {
    for (const Fase fase : FASES)
        if (fase >= primera)
            ponerFase(torneo, fase);
    ponerPodio(torneo);

    const int podio = pageCount() - 1;
    const bool terminado = torneo.getEstado() >= Constantes::ESTADO_PARTIDA_TERMINADA;
    jumpToPage(terminado ? podio : std::min(rondaActual(torneo) - 1, podio));
}

Node& CuadroTorneo::ponerPagina(std::string_view fondo, std::string titulo, int tamanoTitulo) {
    Node& pagina = addPage();
    ponerImagen(pagina, fondo, CENTRO);
    // It leaves room for the back button, which the screen lays over every page.
    ponerLiteral(pagina, std::move(titulo), Letra::titulo(tamanoTitulo).sinPasarDe(350), {240, 765}, 1);
    return pagina;
}

void CuadroTorneo::ponerFase(const Torneo& torneo, Fase fase) {
    const Pagina& forma = paginaDe(fase);
    Node& pagina = ponerPagina(
        forma.fondo, fmt::format("{} - {}", torneo.getNombre(), Utilidades::obtenerCadenaIdioma(forma.clave)), 28);
    if (fase != Fase::Octavos)
        ponerLineas(pagina, torneo, fase, X_ENTRADA);
    if (fase == Fase::Finales)
        ponerRotulosDeFinales(pagina, torneo);

    const auto partidas = partidasDe(torneo, fase);
    for (std::size_t i = 0; i < partidas.size(); ++i)
        ponerDatosPartida(pagina, partidas[i], forma.celdas.at(i));
}

void CuadroTorneo::ponerPodio(const Torneo& torneo) {
    Node& pagina = ponerPagina("torneos_fondo_final.jpg", torneo.getNombre(), 32);
    ponerLineasAlPodio(pagina, torneo, X_ENTRADA);

    ponerPuesto(pagina, torneo.getPrimero(), Letra::titulo(26).sinPasarDe(260), {240, 500});
    ponerPuestoAlLado(pagina, torneo.getSegundo(), engine::HAlign::Right, {30, 423});
    ponerPuestoAlLado(pagina, torneo.getTercero(), engine::HAlign::Left, {460, 395});
}

} // namespace kwizendor
