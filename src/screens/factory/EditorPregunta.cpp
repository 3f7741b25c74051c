/*
 * Joins a filled form, a category bar and a row of category icons on one overlay. A tap on an icon
 * changes `categoriaSelec`, from which the bar and the icons are redrawn. The request is put
 * together only when the form has passed its checks, from the category and texts of that moment
 * and the id the question came with.
 */
#include "screens/factory/EditorPregunta.h"

#include "net/PreguntaError.h"

namespace kwizendor {
namespace {

// Where a category's icon stands in the row and how large it is while chosen; category n is at
// index n - 1.
struct Icono {
    float x;
    float escalaElegido = 0.8F;
};

constexpr std::array<Icono, Constantes::NUM_CATEGORIAS> ICONOS{{{40}, {100}, {170}, {240}, {310}, {370}, {440, 0.9F}}};
constexpr float ESCALA_APAGADO = 0.5F;
constexpr std::uint8_t OPACIDAD_APAGADO = 150;

} // namespace

EditorPregunta::EditorPregunta(Alertas& pantalla, const Pregunta& pregunta, const Acciones& acciones)
    : Velo(220), idPreguntaEditada(pregunta.idPregunta), categoriaSelec(pregunta.categoria) {
    // `enviar` copies the action, since `acciones` is only a reference that may be gone when the
    // button is tapped.
    const FormularioPregunta::Opciones opciones{
        .tamanoNominal = 26,
        .tamanoEnviar = 26 + ajusteFuente,
        .alturaEnviar = 762,
        .cajaPregunta = Caja::enPixeles(440, 200),
        .admiteIguales = true,
        .enviar = [this, enviar = acciones.enviar] { enviar(peticionActualizar()); }};
    formulario_ = add(engine::make<FormularioPregunta>(pantalla, opciones));
    formulario_->rellenar(pregunta);
    // A child of the form rather than of the overlay, so that the send button, at z 1 in the same
    // form, stays above it.
    barra_ = formulario_->add(
        engine::make<BarraCategoria>(categoriaSelec, Letra::titulo(28 + ajusteFuente), Punto{200, 765}));
    pantalla.tocarBt(ponerBtCerrar(*this), acciones.cerrar, {.anima = false});

    Utilidades::crearFicheroPlist("img_tres_raya.plist");
    for (int categoria = 1; categoria <= Constantes::NUM_CATEGORIAS; ++categoria) {
        Sprite& icono =
            ponerImagen(*this, fmt::format("bt_ico_tres_raya_{}.png", categoria), {ICONOS.at(categoria - 1).x, 40});
        pantalla.tocarBt(icono, [this, categoria] { elegirCategoria(categoria); }, {.anima = false});
        iconos_.at(categoria - 1) = icono;
    }
    // Marks the question's own category before any tap.
    ocultarTodasCat();
}

void EditorPregunta::elegirCategoria(int categoria) {
    categoriaSelec = categoria;
    barra_->mostrar(categoria);
    ocultarTodasCat();
}

void EditorPregunta::ocultarTodasCat() {
    for (int categoria = 1; categoria <= Constantes::NUM_CATEGORIAS; ++categoria) {
        // With category 3, index 2 gets scale 0.8 and full opacity, the others 0.5 and 150. If the
        // question came with an unknown category, all stay dim until one is tapped.
        const bool elegida = categoria == categoriaSelec;
        Sprite& icono = *iconos_.at(categoria - 1);
        icono.setScale(elegida ? ICONOS.at(categoria - 1).escalaElegido : ESCALA_APAGADO);
        icono.setOpacity(elegida ? 255 : OPACIDAD_APAGADO);
    }
}

std::string EditorPregunta::peticionActualizar() const {
    auto peticion = nuevaPeticion<PreguntaError>(Constantes::ACCION_ACTUALIZAR_PREGUNTA_RECHAZADA);
    peticion.set("categoria", categoriaSelec);
    formulario_->escribirEn(peticion);
    return peticion.set("idPregunta", idPreguntaEditada).serialize();
}

} // namespace kwizendor
