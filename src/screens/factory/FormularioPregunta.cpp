/*
 * Lays an edit box over each label of the sheet and guards the way to the owner's `enviar`. The
 * order of `campos_` ties it together: index 0 is the question and index n is answer n, which
 * filling, checking and the names "res1" onwards rely on.
 */
#include "screens/factory/FormularioPregunta.h"

#include "net/BaseBean.h"

#include <set>

namespace kwizendor {
namespace {

constexpr int MAXIMO_PREGUNTA = 140;
constexpr int MAXIMO_RESPUESTA = 40;
// Measured after trimming.
constexpr std::size_t BYTES_MINIMOS_PREGUNTA = 10;
constexpr float ALTURA_TITULO = 765;

// In the order of the boxes: the hint at index i belongs to the label at index i.
constexpr std::array PISTAS_RESPUESTA{"respuesta_valida", "respuesta_invalida_1", "respuesta_invalida_2",
                                      "respuesta_invalida_3"};

} // namespace

FormularioPregunta::FormularioPregunta(Alertas& pantalla, Opciones opciones)
    : HojaPregunta(opciones.tamanoNominal), pantalla_(pantalla), opciones_(std::move(opciones)) {
    ponerCampo(enunciado(), {"formula_pregunta", MAXIMO_PREGUNTA, {240, 605}, opciones_.cajaPregunta, {440, 520}});
    for (std::size_t i = 0; i < respuestas().size(); ++i) {
        const float y = ALTURAS_RESPUESTA[i];
        // The type of `letraPara` selects the `string_view` overload, so an answer's letters
        // shrink as it grows: 30 bytes give size 26. The question passes no function and keeps its
        // style.
        ponerCampo(*respuestas()[i].etiqueta,
                   {PISTAS_RESPUESTA[i], MAXIMO_RESPUESTA, {240, y}, {440, 70}, {440, y - 10}, letraDeRespuesta});
    }

    // `subida` makes up for a lowered button: at height 762 the word is raised by 765 - 762 = 3,
    // at 765 by nothing.
    const Boton enviar{.imagen = "bt_verde.png",
                       .clave = "enviar",
                       .centro = {380, opciones_.alturaEnviar},
                       .tamano = opciones_.tamanoEnviar,
                       .subida = ALTURA_TITULO - opciones_.alturaEnviar};
    // Above the bar that the form's owner puts behind it, which may be as green as the button.
    bordeEnviar_ = &ponerImagen(*this, "borde_enviar.png", enviar.centro, 1);
    // The local `enviar` hides the method of that name, so `this->` is required.
    pantalla.tocarBt(ponerBoton(*this, enviar, 1), [this] { this->enviar(); }, {.anima = false});
}

void FormularioPregunta::ponerCampo(Label& espejo, CampoEspejo::Forma forma) {
    CampoEspejo& campo = add(engine::make<CampoEspejo>(espejo, std::move(forma)));
    campos_.emplace_back(campo);
}

void FormularioPregunta::rellenar(const Pregunta& pregunta) {
    // Has to precede `marcarBuena`, because it gives every answer box its plain picture again.
    ponerPregunta(pregunta);
    marcarBuena(pregunta.correcta);
    campos_.front()->empezarCon(pregunta.pregunta);
    for (std::size_t i = 0; i < TEXTOS_RESPUESTA.size(); ++i)
        campos_[i + 1]->empezarCon(pregunta.*TEXTOS_RESPUESTA[i]);
}

void FormularioPregunta::escribirEn(BaseBean& peticion) const {
    peticion.set("pregunta", campos_.front()->leer());
    for (std::size_t i = 1; i < campos_.size(); ++i)
        peticion.set(fmt::format("res{}", i), campos_[i]->leer());
}

void FormularioPregunta::mostrarCampos(bool visibles) {
    // Only the edit boxes change; labels and counters are left as they are.
    for (const auto& campo : campos_)
        campo->caja().setVisible(visibles);
}

float FormularioPregunta::izquierdaEnviar() const {
    // The border's centre less half its width is its left edge; dividing by `escalaX` brings that
    // back to the grid.
    return (bordeEnviar_->position().x - bordeEnviar_->size().width / 2) / escalaX;
}

void FormularioPregunta::enviar() {
    // Nothing in the form shows the boxes again, so after an alert the owner has to call
    // `mostrarCampos(true)`.
    mostrarCampos(false);
    if (const char* fallo = buscarFallo())
        pantalla_.mostrarAlerta(fallo);
    else
        opciones_.enviar();
}

const char* FormularioPregunta::buscarFallo() const {
    if (campos_.front()->leer().size() < BYTES_MINIMOS_PREGUNTA)
        return "pregunta_min_10_caracteres";

    // A set of the trimmed answers serves both checks. "Roma", "Roma ", "Oslo" and "Lima" leave
    // three entries for four boxes, which counts as equal answers unless `admiteIguales` is set.
    // An empty answer shows up as "" and is reported first.
    std::set<std::string> distintas;
    for (std::size_t i = 1; i < campos_.size(); ++i)
        distintas.insert(campos_[i]->leer());
    if (distintas.contains(""))
        return "error_campos";
    if (!opciones_.admiteIguales && distintas.size() < respuestas().size())
        return "error_campos_iguales";
    return nullptr;
}

} // namespace kwizendor
