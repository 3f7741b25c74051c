/*
 * Lets the player pick a language and then a category, and the tap on a category moves on at once.
 * The Tarea given to init is kept as validar_; it sets the title, decides whether the explanation
 * is offered, and tells elegirCategoria which of two screens to create. The language is read from
 * the selector only at that tap, so it can be changed freely until then.
 */
#include "screens/factory/PantallaFabricaSugerirValidar.h"

#include "core/PublicidadAdmob.h"
#include "screens/factory/PantallaFabrica.h"
#include "screens/factory/PantallaFabricaSugerir.h"
#include "screens/factory/PantallaFabricaValidar.h"

namespace kwizendor {
namespace {

// One category: its number, and the centres of its name and of its icon.
struct Casilla {
    int categoria;
    Punto nombre;
    Punto icono;
};

/// A category's name may take more than the step between two icons, and two lines.
constexpr Caja CAJA_NOMBRE = Caja::enPixeles(300, 80);

// The order is that of the layout, not of the numbers: two rows of three and category 7 alone in
// the middle below. The number also selects the text key and the picture, so 6 gives categoria6
// and bt_ico_tres_raya_6.png.
constexpr Casilla CASILLAS[] = {
    {1, {100, 540}, {100, 470}}, {6, {240, 540}, {240, 470}}, {2, {380, 540}, {380, 470}}, {4, {100, 380}, {100, 300}},
    {5, {240, 380}, {240, 300}}, {3, {380, 380}, {380, 300}}, {7, {240, 220}, {240, 160}},
};

} // namespace

Escena PantallaFabricaSugerirValidar::createScene(Tarea tarea) {
    return crearEscenaConTag<PantallaFabricaSugerirValidar>(TAG_ESCENA_DETALLE, tarea);
}

bool PantallaFabricaSugerirValidar::init(Tarea tarea) {
    Alertas::init();
    const bool validar = tarea == Tarea::Validar;
    validar_ = validar;
    PublicidadAdmob::quitarPublicidadBanner();
    Utilidades::crearFicheroPlist("img_tres_raya.plist");

    ponerMarcoYTecla({validar ? "validar_preguntas" : "sugerir_preguntas", irA<PantallaFabrica>(Desde::Izquierda)});
    ponerImagen(*this, "sec_reja_5_jug.png", {240, 420}).setScale({1, 2.8F});

    ponerTexto(*this, "idioma", Letra::texto(30).negra().caja(Caja::enPixeles(400 * escalaX, 50)).centrada(),
               {240, 695});
    selector_ = add(engine::make<SelectorIdioma>(
        *this, SelectorIdioma::Forma{.primera = {85, 640}, .paso = 105, .conFutbol = false, .toque = {}}));
    ponerImagen(*this, "partida_linea.png", {240, 590});

    for (const Casilla& casilla : CASILLAS) {
        ponerTexto(*this, fmt::format("categoria{}", casilla.categoria),
                   Letra::texto(24).negra().caja(CAJA_NOMBRE).centrada(), casilla.nombre);
        tocarBt(ponerImagen(*this, fmt::format("bt_ico_tres_raya_{}.png", casilla.categoria), casilla.icono),
                [this, categoria = casilla.categoria] { elegirCategoria(categoria); });
    }

    if (validar)
        explicarUnaVez();
    return true;
}

void PantallaFabricaSugerirValidar::elegirCategoria(int categoria) const {
    // Both functions must keep the same signature, language then category, or this choice between
    // them no longer compiles.
    const auto crear = validar_ ? PantallaFabricaValidar::createScene : PantallaFabricaSugerir::createScene;
    cambiarEscena(crear(selector_->idioma(), categoria), Desde::Derecha);
}

void PantallaFabricaSugerirValidar::explicarUnaVez() {
    if (BDLocal::getBoolForKey(BDLocal::BD_LOCAL_MOSTRAR_ALERTA_METER_PREG))
        return;
    // True means that the alert has been shown already, so later visits return above.
    BDLocal::setBoolForKey(BDLocal::BD_LOCAL_MOSTRAR_ALERTA_METER_PREG, true);
    mostrarAlerta("alerta_meter_preguntas");
}

} // namespace kwizendor
