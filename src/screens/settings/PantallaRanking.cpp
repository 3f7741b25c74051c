#include "screens/settings/PantallaRanking.h"

#include "core/TresValores.h"
#include "net/DatosRanking.h"
#include "screens/settings/PantallaRankingSelec.h"
#include "ui/ListaUsuarios.h"

#include <algorithm>

namespace kwizendor {
namespace {

constexpr engine::Color NARANJA{255, 127, 0};
// Dark enough to be read on the rows' paper.
constexpr engine::Color NARANJA_OSCURO{200, 88, 0};
constexpr engine::Color VERDE{24, 128, 72};
constexpr engine::Color ROJO{207, 47, 58};

struct Columna {
    /// A text key; empty for no title.
    std::string_view titulo;
    float x;
    float ancho;
    engine::Color color = engine::BLACK;
    bool centrada = true;
};

using Columnas = std::array<Columna, 3>;
using Celdas = std::array<std::string, 3>;

constexpr Columnas COLUMNAS_GANADAS{{
    {"", 45, 50},
    {"usuario", 195, 240, engine::BLACK, false},
    {"partidas_ganadas", 390, 140, NARANJA_OSCURO},
}};
constexpr Columnas COLUMNAS_GAN_PER{{
    {"usuario", 125, 200, engine::BLACK, false},
    {"partidas_ganadas", 288, 110, VERDE},
    {"partidas_perdidas", 405, 110, ROJO},
}};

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

Letra letraDe(const Columna& columna, int tamanoNominal) {
    const Letra letra = ListaUsuarios::letraDeFila(tamanoNominal, columna.ancho);
    return columna.centrada ? letra.centrada() : letra;
}

/// The bar of titles at that height of the grid, and the list from there down.
void ponerTabla(Node& padre, float y, const Columnas& columnas, const std::vector<Celdas>& filas) {
    ponerImagen(padre, "ranking_barra.png", {240, y}).setScale(2);
    for (const Columna& columna : columnas)
        if (!columna.titulo.empty())
            ponerLiteral(padre, " " + Utilidades::obtenerCadenaIdioma(columna.titulo), letraDe(columna, 22),
                         {columna.x, y});

    auto& lista = padre.add(engine::make<ListaUsuarios>(y - 120));
    for (const Celdas& celdas : filas) {
        Sprite& fila = lista.ponerFila();
        for (std::size_t i = 0; i < columnas.size(); ++i)
            ponerLiteral(fila, celdas[i], letraDe(columnas[i], 30).color(columnas[i].color),
                         {columnas[i].x, ListaUsuarios::CENTRO_FILA.y});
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
    ponerMarcoYTecla({ranking_.titulo, irA<PantallaRankingSelec>(Desde::Izquierda), {.anima = false}});
    const auto compartirRanking = [this] {
        engine::log("se comparte en fb");
        compartir();
    };
    tocarBt(ponerImagen(*this, "bt_fb_peq.png", {440, 764}, 2), compartirRanking, {.anima = false});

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
        ponerTabla(*this, yTitulos, COLUMNAS_GANADAS, filasDeGanadas(respuesta));
}

void PantallaRanking::ponerPosicion(const DatosRanking& respuesta) {
    ponerImagen(*this, "sec_listados.png", {240, 630}).stretchTo(Caja{480, 170});
    ponerImagen(*this, "ranking_posicion.png", {240, 660}).setScale(2);
    ponerImagen(*this, "alerta_ronda_final.png", {70, 655}).setScale(0.4F);

    const int total = respuesta.getTotalUsu();
    const int posicion = respuesta.getPosicionUsuario() != 0 ? respuesta.getPosicionUsuario() : total;
    ponerLiteral(*this, conRotulo("ranking_tu_posicion_es", posicion), Letra::texto(28).color(NARANJA).sinPasarDe(320),
                 {289, 678});
    ponerLiteral(*this, conRotulo("ranking_total_usuarios", total), Letra::texto(24).negra().sinPasarDe(320),
                 {289, 630});
}

} // namespace kwizendor
