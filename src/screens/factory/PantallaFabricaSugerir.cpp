/*
 * Collects a new question in a form and sends it with the player's name and the language and
 * category chosen on the screen before. The send button runs sugerirPregunta, whose answer goes to
 * recibirSugerirPregunta and whose errors go to an alert. The screen stays open after a success,
 * with the form emptied for another question. The banner is taken away on entry and put back on
 * success or through the back button.
 */
#include "screens/factory/PantallaFabricaSugerir.h"

#include "core/PublicidadAdmob.h"
#include "net/PreguntaError.h"
#include "screens/factory/BarraCategoria.h"
#include "screens/factory/Fabrica.h"
#include "screens/factory/PantallaFabricaSugerirValidar.h"

#include <algorithm>

namespace kwizendor {
namespace {

void volverAElegir() {
    PublicidadAdmob::ponerVisibleBanner();
    cambiarEscena(PantallaFabricaSugerirValidar::createScene(PantallaFabricaSugerirValidar::Tarea::Sugerir),
                  Desde::Izquierda);
    PublicidadAdmob::ponerPublicidadBanner();
}

constexpr Punto CENTRO_CATEGORIA{200, 745};
constexpr Caja CAJA_CATEGORIA = Caja::enPixeles(300, 70);
/// Between the category's name and the send button.
constexpr float HOLGURA_CATEGORIA = Punto::enPixeles(8, 0).x;

/// The name stays centred where the layout puts it, but its box ends short of the send button beside it, so that a
/// long translation shrinks rather than runs under the button's border.
Letra letraDeCategoria(const FormularioPregunta& formulario) {
    // Half the width is limited on the right side and then doubled, which keeps the box
    // symmetrical about its centre. Taking pixels as layout units, a button starting at 340 leaves
    // 340 - 8 - 200 = 132, less than 150, so the box is 264 wide instead of 300.
    const float mitad =
        std::min(CAJA_CATEGORIA.ancho / 2, formulario.izquierdaEnviar() - HOLGURA_CATEGORIA - CENTRO_CATEGORIA.x);
    return Letra::texto(30).caja({2 * mitad, CAJA_CATEGORIA.alto}).centrada().enUnaLinea();
}

} // namespace

Escena PantallaFabricaSugerir::createScene(const std::string& idioma, int categoria) {
    return crearEscenaConTag<PantallaFabricaSugerir>(TAG_ESCENA_DETALLE, idioma, categoria);
}

bool PantallaFabricaSugerir::init(const std::string& idiomaElegido, int categoriaElegida) {
    Alertas::init();
    idioma = idiomaElegido;
    categoria = categoriaElegida;
    PublicidadAdmob::quitarPublicidadBanner();
    teclaAtras(irA<PantallaFabricaSugerirValidar>(Desde::Izquierda, PantallaFabricaSugerirValidar::Tarea::Validar));

    formulario_ = add(
        engine::make<FormularioPregunta>(*this, FormularioPregunta::Opciones{.enviar = [this] { sugerirPregunta(); }}));
    // The form must exist by now: the width of the category's name is worked out from the position
    // of its send button.
    formulario_->add(engine::make<BarraCategoria>(categoria, letraDeCategoria(*formulario_), CENTRO_CATEGORIA));
    tocarBt(ponerBtAtras(*this), volverAElegir, {.anima = false});
    vaciarFormulario();
    return true;
}

// Also resets the right answer to number 1, which is where the player is to write it.
void PantallaFabricaSugerir::vaciarFormulario() {
    formulario_->rellenar({.correcta = 1});
}

void PantallaFabricaSugerir::sugerirPregunta() {
    auto peticion = nuevaPeticion<PreguntaError>(Constantes::ACCION_SUGERIR_PREGUNTA);
    peticion.set("autor", Jugador::nombre()).set("idioma", idioma).set("categoria", categoria);
    formulario_->escribirEn(peticion);

    // Replaces the plain handling of an error: the text shown is the one the error carries, and
    // the form is left as it was filled.
    const auto avisar = [this](const ErrorPeticion& error) {
        // Here a refusal uses up a resend too.
        ++numReenvios_;
        mostrarAlerta(error.what());
    };
    pedir(peticion.serialize(), &PantallaFabricaSugerir::recibirSugerirPregunta, envioDeFabrica(numReenvios_, avisar));
}

void PantallaFabricaSugerir::recibirSugerirPregunta(const PreguntaError& /*respuesta*/) {
    PublicidadAdmob::ponerVisibleBanner();
    vaciarFormulario();
    mostrarAlerta("pregunta_sugerida_correcto", "alerta_ronda_final.png");
}

} // namespace kwizendor
