/*
 * Lays out the lobby, starts its first load and decides whether the player may open a new game.
 * init stores the invitation flag and hooks the end of the advertisement before mostrarPantalla
 * builds header, tabs and arrows and asks for the lists. The current tab lives in BDLocal rather
 * than in a field, so a tap on a tab stores its value, swaps the visible sprites and loads again.
 * The arrows only move paginaActual and redraw from the answer already held.
 */
#include "screens/lobby/PantallaPrincipal.h"

#include "core/MensajesPlataforma.h"
#include "core/Sonidos.h"
#include "engine/Pictures.h"
#include "engine/Stage.h"
#include "realtime/ObjPhoton.h"
#include "screens/game/PantallaComodines.h"
#include "screens/lobby/PantallaNuevaPartida.h"
#include "screens/lobby/PantallaNuevaPartidaTorneo.h"
#include "screens/settings/PantallaMenu.h"
#include "screens/start/PantallaEntrada.h"

namespace kwizendor {
namespace {

/// With this many games waiting for the player's move, no other may be started.
constexpr int MAX_PARTIDAS_POR_JUGAR = 3;

struct Pestana {
    int valor;
    std::string_view titulo;
    float xTitulo;
    /// The left edge of the half of the bar that takes its touches.
    float xZona;
};

// The touch zones are 240 wide and start at 0 and 240, so together they cover 0 to 480 without
// overlapping.
constexpr Pestana PESTANAS[] = {{BDLocal::PESTANA_PARTIDAS, "partidas", 135, 0},
                                {BDLocal::PESTANA_TORNEOS, "torneos", 380, 240}};

void salirDelJuego() {
    tiempoReal().leave();
    engine::stage().quit();
}

// Each pass of the loop adds two beats in seven steps of 0.1 s, so the two passes give four beats
// in 1.4 s. The icon starts at 0.8, the scale each beat returns to, and therefore neither jumps at
// the start nor at the end.
void latirDosVeces(Node& icono) {
    const engine::Step pausa = act::wait(0.1s);
    const engine::Step crecer = act::scaleTo(0.1s, 1.0F);
    const engine::Step volver = act::scaleTo(0.1s, 0.8F);
    std::vector<engine::Step> pasos;
    for (int vez = 0; vez < 2; ++vez)
        pasos.insert(pasos.end(), {pausa, crecer, volver, pausa, crecer, volver, pausa});
    icono.setScale(0.8F).run(std::move(pasos));
}

} // namespace

Escena PantallaPrincipal::createScene(bool tReal) {
    return crearEscena<PantallaPrincipal>(tReal);
}

bool PantallaPrincipal::init(bool paraInvitacion) {
    Alertas::init();
    tReal = paraInvitacion;
    engine::log("PantallaPrincipal::init {:d}", tReal);
    Sonidos::ajustarVolumen();
    MensajesPlataforma::registrarGCM(Jugador::id());
    // Hooked up before the load starts. A loaded list calls conectarPhoton too, and whichever
    // comes second finds tReal already cleared.
    publicidad_.alTerminar([this] {
        conectarPhoton();
        reponerAnuncioNativo();
    });
    mostrarPantalla();
    gestionPartidasReales();
    return true;
}

void PantallaPrincipal::gestionPartidasReales() {
    invitacion_.atender([this](const std::string& texto) {
        confirmar(AccionPendiente::PARTIDA_TR, texto, "alerta_nueva_partida.png");
    });
}

void PantallaPrincipal::conectarPhoton() {
    engine::log("conectarPhoton tReal {:d}", tReal);
    // Reading and clearing the flag in one step keeps the search to one per screen. A screen
    // recreated with createScene(tReal) afterwards gets false and does not search again.
    if (std::exchange(tReal, false))
        invitacion_.buscar();
}

void PantallaPrincipal::mostrarPantalla() {
    engine::pictures().dropUnused();
    ponerCabecera();
    ponerPestanas();
    ponerFlechas();
    mostrarPestana();
    teclaAtras(salirDelJuego, AlCancelar::DejarBanner);

    obtenerListaPartidas();
    mostrarAlertaPopupComodinesRegaloDiario();
    contarParaPuntuar();
    BDLocal::actualizarPubliCompleta();
}

void PantallaPrincipal::ponerCabecera() {
    ponerImagen(*this, conTema("cabecera.jpg"), {240, 764});
    tocarBt(ponerImagen(*this, conTema("bt_menu.png"), {40, 764}), [] {
        MensajesPlataforma::quitarPublicidadFB();
        cambiarEscena(PantallaMenu::createScene(), Desde::Izquierda);
    });

    Sprite& icoComodines = ponerImagen(*this, "power_01_marcado.png", {430, 760});
    latirDosVeces(icoComodines);
    tocarBt(icoComodines, irA<PantallaComodines>(Desde::Izquierda));
}

void PantallaPrincipal::ponerPestanas() {
    fondoTorneos = ponerImagen(*this, "fondo_torneo_principal.jpg", {240, 280});
    menuPestanas = ponerImagen(*this, "menu_partidas.png", {240, 655});
    for (const Pestana& pestana : PESTANAS) {
        ponerTexto(*this, pestana.titulo, Letra::titulo(22), {pestana.xTitulo, 695});
        const auto elegir = [this, valor = pestana.valor] {
            // The value must be stored first: mostrarPestana reads it back to choose the sprites,
            // and pedirListas sends it as the type of list wanted.
            BDLocal::setIntForKey(BDLocal::PESTANA_ACTUAL, valor);
            mostrarPestana();
            obtenerListaPartidas();
        };
        tocarBt(ponerCapa(*this).setPosition(Punto{pestana.xZona, 655}).setSize(Caja{240, 70}), elegir,
                {.anima = false});
    }

    // The three buttons share one row. mostrarPestana shows either this one in the middle or the
    // two tournament buttons at its sides, which are drawn narrower.
    btNuevaPartida = ponerBotonCrear("nueva_partida", 240, irA<PantallaNuevaPartida>(Desde::Derecha));
    btNuevoTorneo = ponerBotonCrear("nuevo_torneo", 120, irA<PantallaNuevaPartidaTorneo>(Desde::Derecha, TORNEO_NUEVO));
    btUnirseTorneo =
        ponerBotonCrear("unirse_torneo", 360, irA<PantallaNuevaPartidaTorneo>(Desde::Derecha, TORNEO_UNIRSE));
    btNuevoTorneo->setScale({0.8F, 0.9F});
    btUnirseTorneo->setScale({0.8F, 0.9F});
}

Sprite& PantallaPrincipal::ponerBotonCrear(std::string_view clave, float x, Accion abrir) {
    Sprite& boton = ponerBoton(*this, {"bt_nueva_partida.png", clave, {x, 630}, 24});
    // The limits are checked at the tap, not when the button is built, so they use the counts
    // stored by the latest list. The button's own animation is off and is played by hand after the
    // check, so a refused tap neither animates nor removes the advertisement.
    const auto crear = [this, &boton, abrir = std::move(abrir)] {
        if (!puedeCrearPartida())
            return;
        MensajesPlataforma::quitarPublicidadFB();
        Utilidades::animacionBoton(boton);
        abrir();
    };
    tocarBt(boton, crear, {.anima = false});
    return boton;
}

void PantallaPrincipal::ponerFlechas() {
    const auto ponerFlecha = [this](std::string_view imagen, float x, int paso) -> Sprite& {
        Sprite& flecha = ponerImagen(*this, conTema(imagen), {x, 90}, 10);
        const auto pasarPagina = [this, paso] {
            // The page is not checked against a range here. It relies on renovarLista showing an
            // arrow only when Pagina reports a page on that side.
            paginaActual += paso;
            engine::log("paginas {}", paginaActual);
            mostrarPartidas();
        };
        tocarBt(flecha.setVisible(false), pasarPagina, {.anima = false});
        return flecha;
    };
    flechaAnterior = ponerFlecha("bt_flecha_izda.png", 170, -1);
    flechaSiguiente = ponerFlecha("bt_flecha_derech.png", 310, 1);
}

bool PantallaPrincipal::enPestanaTorneos() {
    // Any stored value other than PESTANA_TORNEOS counts as the games tab.
    return BDLocal::getIntForKey(BDLocal::PESTANA_ACTUAL) == BDLocal::PESTANA_TORNEOS;
}

void PantallaPrincipal::mostrarPestana() {
    const bool torneos = enPestanaTorneos();
    engine::log("pestana {}", torneos ? "torneos" : "partidas");
    menuPestanas->setPicture(torneos ? "menu_torneos.png" : "menu_partidas.png");
    btNuevaPartida->setVisible(!torneos);
    for (const auto& deTorneos : {fondoTorneos, btNuevoTorneo, btUnirseTorneo})
        deTorneos->setVisible(torneos);
}

bool PantallaPrincipal::puedeCrearPartida() {
    if (Utilidades::puedoCancelarPartida() == Utilidades::CANCELAR_PROHIBIDO) {
        mostrarAlerta("cancelar_demasiado", "caution_ico.png");
        return false;
    }
    // guardarLimites stores this count each time a tab is drawn. With 2 waiting a new game may
    // start, with 3 it is refused.
    if (BDLocal::getIntForKey(BDLocal::BD_LOCAL_NUM_PARTIDADS_MI_TURNO) >= MAX_PARTIDAS_POR_JUGAR) {
        mostrarAlerta("quedan_por_jugar", "caution_ico.png");
        return false;
    }
    return true;
}

void PantallaPrincipal::contarParaPuntuar() {
    constexpr int NUNCA = -1;
    // A countdown of visits: a stored 2 becomes 1, then 0, and the third visit shows the alert.
    // That branch writes nothing itself, and NUNCA turns off both the counting and the alert.
    const int visitas = BDLocal::getIntForKey(BDLocal::PUNTUAR_APP);
    if (visitas == 0)
        mostrarAlertaPuntuar();
    else if (visitas != NUNCA)
        BDLocal::setIntForKey(BDLocal::PUNTUAR_APP, visitas - 1);
}

void PantallaPrincipal::redirigirPantallaEntrada() {
    engine::log("va a entrada");
    MensajesPlataforma::quitarPublicidadFB();
    cambiarEscena(PantallaEntrada::createScene());
}

} // namespace kwizendor
