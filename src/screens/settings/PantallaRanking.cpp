#include "screens/settings/PantallaRanking.h"

#include "core/TresValores.h"
#include "net/DatosRanking.h"
#include "screens/settings/PantallaRankingSelec.h"
#include "ui/ListaUsuarios.h"

#include <algorithm>

namespace kwizendor {
namespace {

struct Columna {
    /// A text key; empty for no title.
    std::string_view titulo;
    /// Of the title: where, how large and in what box.
    Punto centroTitulo;
    int tamanoTitulo;
    Caja cajaTitulo;
    /// Of the rows' texts.
    float x;
    float ancho;
    engine::Color color = engine::BLACK;
    bool sombra = false;
};

using Columnas = std::array<Columna, 3>;
using Celdas = std::array<std::string, 3>;

/// The boxes of the titles above a list with the player's position are as high as they are wide, in proportion.
constexpr Caja cajaConPosicion(float ancho) {
    return Caja::enPixeles(ancho * escalaX, 60 * escalaX);
}

/// The names' column, whose rows' boxes reach from `izquierda` to a little short of the box of the figures beside
/// them, which begins at `siguiente`.
constexpr Columna columnaDeNombres(Punto centroTitulo, Caja cajaTitulo, float izquierda, float siguiente) {
    constexpr float HUECO = 4;
    const float derecha = siguiente - HUECO;
    return {"usuario", centroTitulo, 30, cajaTitulo, (izquierda + derecha) / 2, derecha - izquierda};
}

// A name's box of 300 at x 220 would reach 30 into the won games' box of 200 at x 440: it keeps its left edge and ends
// short of theirs, so that the longest name shrinks rather than runs into its figure.
constexpr float IZQUIERDA_NOMBRES = 220 - 300.0F / 2;
constexpr float IZQUIERDA_GANADAS = 440 - 200.0F / 2;
// Beside a friend's balance, a name's box of 200 at x 140 is narrower than the longest name at its smallest: it keeps
// its left edge and reaches to the won games' box of 200 at x 350.
constexpr float IZQUIERDA_NOMBRES_GAN_PER = 140 - 200.0F / 2;
constexpr float IZQUIERDA_GANADAS_GAN_PER = 350 - 200.0F / 2;

constexpr Columnas COLUMNAS_CON_POSICION{{
    {"", {}, 0, {}, 55, 60},
    columnaDeNombres({200, 565}, cajaConPosicion(300), IZQUIERDA_NOMBRES, IZQUIERDA_GANADAS),
    {"partidas_ganadas", {420, 565}, 30, cajaConPosicion(200), 440, 200, NARANJA_EN_PAPEL},
}};
constexpr Columnas COLUMNAS_AMIGOS{{
    {"", {}, 0, {}, 55, 60},
    columnaDeNombres({220, 690}, {300, 60}, IZQUIERDA_NOMBRES, IZQUIERDA_GANADAS),
    {"partidas_ganadas", {420, 690}, 30, {200, 60}, 440, 200, NARANJA_EN_PAPEL},
}};
constexpr Columnas COLUMNAS_GAN_PER{{
    columnaDeNombres({150, 690}, {200, 60}, IZQUIERDA_NOMBRES_GAN_PER, IZQUIERDA_GANADAS_GAN_PER),
    {"partidas_ganadas", {320, 685}, 24, {200, 60}, 350, 200, VERDE_EN_PAPEL, true},
    {"partidas_perdidas", {440, 685}, 24, {200, 60}, 470, 200, ROJO_EN_PAPEL, true},
}};

/// The rows' texts stand this far above the row's bottom edge, in boxes this high.
constexpr float ALTURA_TEXTO_FILA = 25;
constexpr float ALTO_TEXTO_FILA = 60;

std::string cifra(std::string_view texto) {
    return Utilidades::formatearNumero(Utilidades::aEntero(texto));
}

std::vector<Celdas> filasDeGanadas(const DatosRanking& respuesta) {
    std::vector<Celdas> filas;
    filas.reserve(static_cast<std::size_t>(respuesta.countListaNombres()));
    for (int i = 0; i < respuesta.countListaNombres(); ++i)
        filas.push_back({std::to_string(i + 1), " " + respuesta.getListaNombres(i),
                         cifra(respuesta.getListaNumPartidasGanadas(i))});
    return filas;
}

/// Each entry counts the games of one winner, so neighbouring entries for the same friend make one row.
std::vector<Celdas> filasDeGanPer(const DatosRanking& respuesta) {
    std::vector<TresValores> balances;
    for (int i = 0; i < respuesta.countListaNombres(); ++i) {
        if (std::string nombre = respuesta.getListaNombres(i); balances.empty() || balances.back().nombre != nombre)
            balances.push_back({.nombre = std::move(nombre)});
        const bool sonMias = Utilidades::aEntero(respuesta.getListaIdGanador(i)) == Jugador::id();
        (sonMias ? balances.back().ganadas : balances.back().perdidas) = respuesta.getListaNumGanadas(i);
    }

    std::vector<Celdas> filas;
    filas.reserve(balances.size());
    for (const TresValores& balance : balances)
        filas.push_back({" " + balance.nombre, cifra(balance.ganadas), cifra(balance.perdidas)});
    return filas;
}

Letra letraDeTitulo(const Columna& columna) {
    return Letra::texto(columna.tamanoTitulo).negra().caja(columna.cajaTitulo).aMediaAltura().enUnaLinea();
}

Letra letraDeCelda(const Columna& columna) {
    const Letra letra =
        Letra::texto(30).color(columna.color).caja({columna.ancho, ALTO_TEXTO_FILA}).aMediaAltura().enUnaLinea();
    return columna.sombra ? letra.conSombra() : letra;
}

/// The bar of titles at that height of the grid, and the list from there down.
void ponerTabla(Node& padre, float y, const Columnas& columnas, const std::vector<Celdas>& filas) {
    ponerImagen(padre, "ranking_barra.png", {240, y}).setScale(2);
    for (const Columna& columna : columnas)
        if (!columna.titulo.empty())
            ponerTexto(padre, columna.titulo, letraDeTitulo(columna), columna.centroTitulo);

    auto& lista = padre.add(engine::make<ListaUsuarios>(y - 120));
    for (const Celdas& celdas : filas) {
        Sprite& fila = lista.ponerFila();
        for (std::size_t i = 0; i < columnas.size(); ++i)
            ponerLiteral(fila, celdas[i], letraDeCelda(columnas[i]), {columnas[i].x, ALTURA_TEXTO_FILA});
    }
}

std::string conRotulo(std::string_view clave, int numero) {
    return fmt::format("{}:  {}", Utilidades::obtenerCadenaIdioma(clave), Utilidades::formatearNumero(numero));
}

} // namespace

Escena PantallaRanking::createScene(ModoRanking modo) {
    return crearEscenaConTag<PantallaRanking>(TAG_ESCENA_DETALLE, modo);
}

bool PantallaRanking::init(ModoRanking modo) {
    Alertas::init();
    ranking_ = *std::ranges::find(MODOS_RANKING, modo, &DatosModoRanking::modo);
    ponerMarcoYTecla({.titulo = ranking_.titulo,
                      .atras = irA<PantallaRankingSelec>(Desde::Izquierda),
                      .toque = {.anima = false},
                      .centroTitulo = {250, 765},
                      .tamanoTitulo = ranking_.modo == RANKING_AMIGOS_GAN_PER ? 28 : 32,
                      .zTitulo = 2});
    const auto compartirRanking = [this] {
        engine::log("se comparte en fb");
        compartir();
    };
    tocarBt(ponerImagen(*this, "bt_fb_peq.png", {440, 760}, 2), compartirRanking, {.anima = false});

    pedir(nuevaPeticion<DatosRanking>(ranking_.accion).serialize(), &PantallaRanking::recibirRanking);
    return true;
}

void PantallaRanking::recibirRanking(const DatosRanking& respuesta) {
    const float yTitulos = ranking_.conPosicion ? 575 : 700;
    if (ranking_.conPosicion)
        ponerPosicion(respuesta);
    else
        ponerImagen(*this, "sec_listados.png", {240, yTitulos});

    if (ranking_.modo == RANKING_AMIGOS_GAN_PER)
        ponerTabla(*this, yTitulos, COLUMNAS_GAN_PER, filasDeGanPer(respuesta));
    else
        ponerTabla(*this, yTitulos, ranking_.conPosicion ? COLUMNAS_CON_POSICION : COLUMNAS_AMIGOS,
                   filasDeGanadas(respuesta));
}

void PantallaRanking::ponerPosicion(const DatosRanking& respuesta) {
    ponerImagen(*this, "sec_listados.png", {240, 625}).setScale({1, 3});
    ponerImagen(*this, "ranking_posicion.png", {240, 660}).setScale(2);
    ponerImagen(*this, "alerta_ronda_final.png", {75, 660}).setScale(0.4F);

    const int total = respuesta.getTotalUsu();
    const int posicion = respuesta.getPosicionUsuario() != 0 ? respuesta.getPosicionUsuario() : total;
    ponerLiteral(*this, conRotulo("ranking_tu_posicion_es", posicion),
                 Letra::texto(28).color(NARANJA).caja({350, 60}).aMediaAltura().enUnaLinea(), {310, 670});
    ponerLiteral(*this, conRotulo("ranking_total_usuarios", total), Letra::texto(24).negra(), {270, 635});
}

} // namespace kwizendor
