/*
 * Builds the question popup's pictures and labels once, with empty texts, and then reuses them for
 * question after question. `ponerPregunta` fills in the texts and resets the boxes and the clock,
 * and `ponerTiempo` then moves the clock from the tenths of a second it is given, as no timer runs
 * here. The wildcards are apart from this: a new question leaves them as they were, and
 * `ponerComodin` sets each one.
 */
#include "screens/game/VistaPregunta.h"

#include "core/Utilidades.h"
#include "screens/game/IconoCategoria.h"
#include "ui/Comodines.h"
#include "ui/Respuestas.h"

#include <fmt/core.h>

namespace kwizendor {
namespace {

constexpr std::array ALTURAS_BAJAS{350.F, 270.F, 190.F, 110.F};
/// In a game an answer fills a box at the top of its face.
constexpr Punto CENTRO_TEXTO_RESPUESTA{220, 30};

// The type size depends on the answer's own text, so the style has to be made again whenever the
// text changes.
Letra letraDeRespuestaEnJuego(std::string_view respuesta) {
    return Letra::texto(tamanoDeRespuesta(respuesta)).negra().caja({440, 70}).centrada();
}

} // namespace

VistaPregunta::VistaPregunta(bool cajasBajas) : Velo(220) {
    ponerImagen(*this, conTema("fondo_pregunta.jpg"), CENTRO);
    cabeceraPregunta = ponerImagen(*this, "bt_pregunta_1.png", {240, 760});
    etiquetaTiempo = ponerLiteral(*cabeceraPregunta, "", Letra::titulo(30), {435, 44});
    // The time gone darkens the header: a lightening would leave its white texts too pale to read.
    barraTiempo = add(engine::make<ColorLayer>(engine::BLACK.withAlpha(110), Caja{400, 80}));
    etiquetaAutor = ponerLiteral(*this, "", Letra::texto(36).sinPasarDe(310), {240, 763});
    etiquetaPregunta = ponerLiteral(*this, "", letraDePregunta(30), {240, 605});

    const auto& alturas = cajasBajas ? ALTURAS_BAJAS : ALTURAS_RESPUESTA;
    for (std::size_t i = 0; i < respuestas_.size(); ++i) {
        Sprite& caja = ponerImagen(*this, "cajon_respuesta.png", {240, alturas[i]});
        respuestas_[i] = {caja, ponerLiteral(caja, "", letraDeRespuestaEnJuego(""), CENTRO_TEXTO_RESPUESTA)};
    }
    for (std::size_t i = 0; i < comodines_.size(); ++i) {
        Sprite& icono = ponerImagen(*this, imagenDeComodin(i, false), {X_COMODINES[i], 35});
        comodines_[i] = {icono, ponerLiteral(icono, "", Letra::texto(24).caja({50, 50}).centrada(), {85, 3})};
    }
}

void VistaPregunta::ponerPregunta(const Pregunta& pregunta, std::string_view idioma) {
    // A language with a suffix has its own header picture, and the sheet is loaded before that
    // picture is asked for.
    const std::string_view sufijo = sufijoFutbol(idioma);
    if (!sufijo.empty())
        Utilidades::crearFicheroPlist("pregunta_fut.plist");
    cabeceraPregunta->setPicture(fmt::format("bt_pregunta_{}{}.png", pregunta.categoria, sufijo));
    etiquetaAutor->setText(textoDeAutor(pregunta));
    etiquetaPregunta->setText(pregunta.pregunta);

    for (std::size_t i = 0; i < respuestas_.size(); ++i) {
        const std::string& texto = pregunta.*TEXTOS_RESPUESTA[i];
        const auto& [caja, etiqueta] = respuestas_[i];
        caja->setPicture("cajon_respuesta.png");
        // A box may have been hidden through `cajaRespuesta` during the last question.
        caja->setVisible(true);
        etiqueta->setStyle(letraDeRespuestaEnJuego(texto));
        etiqueta->setText(texto);
    }

    etiquetaTiempo->setText(fmt::format("{}'", DECIMAS_POR_PREGUNTA / 10));
    barraTiempo->setPosition(Punto{-400, 723});
}

void VistaPregunta::ponerTiempo(int decimasRestantes) {
    constexpr float AVANCE_POR_SEGUNDO = 27;
    // The bar slides right by 27 a second as time is used up: with 75 tenths left, `tiempoBarra`
    // is 7.6 and x is -214.8; with none left, x is -12.3.
    const float tiempoBarra = static_cast<float>(DECIMAS_POR_PREGUNTA - decimasRestantes + 1) / 10;
    barraTiempo->setPosition(Punto{tiempoBarra * AVANCE_POR_SEGUNDO - 420, 723});
    // Started seconds count whole: 149 tenths read 15' and the last 9 read 1', so that 0 appears
    // only when the time is up.
    etiquetaTiempo->setText(decimasRestantes > 0 ? fmt::format("{}'", decimasRestantes / 10 + 1) : "0");
}

void VistaPregunta::ponerComodin(int numero, int usos, bool disponible) {
    constexpr std::uint8_t APAGADO = 100;
    // Numbers start at 1, and `at` throws for one outside the three wildcards.
    const auto& [icono, etiqueta] = comodines_.at(numero - 1);
    // Being unavailable only dims the icon; what a tap on it does is not decided here.
    icono->setVisible(usos > 0).setOpacity(disponible ? 255 : APAGADO);
    etiqueta->setText(std::to_string(usos));
}

// The icons stay hidden until `ponerComodin` is called for them with uses left.
void VistaPregunta::esconderComodines() {
    for (const Rotulada& comodin : comodines_)
        comodin.imagen->setVisible(false);
}

} // namespace kwizendor
