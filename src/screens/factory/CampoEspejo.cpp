/*
 * The edit box holds the text, and the label is only a copy of it: text set by `empezarCon` and
 * text typed by the player both end in `reflejar`. Focus decides which of the two is seen.
 */
#include "screens/factory/CampoEspejo.h"

#include "core/Utilidades.h"

#include <algorithm>

namespace kwizendor {

CampoEspejo::CampoEspejo(Label& espejo, Forma forma) : forma_(std::move(forma)), espejo_(espejo) {
    caja_ = add(engine::make<engine::TextField>(engine::TextField::Options{.size = forma_.tamano,
                                                                           .background = "cajon_respuesta_trans.png",
                                                                           .style = espejo.style(),
                                                                           .maxLength = forma_.maximo}));
    // Hidden by opacity, which follows the focus; visibility is left to the form, which switches
    // it separately.
    caja_->setPosition(forma_.centro).setOpacity(0);
    caja_->onChanged = [this](const std::string& texto) { editBoxTextChanged(texto); };
    caja_->onFocusChanged = [this](bool conFoco) { cambiarFoco(conFoco); };
    contador_ = ponerLiteral(*this, "", Letra::texto(20).negra(), forma_.centroContador);
}

void CampoEspejo::empezarCon(std::string texto) {
    caja_->setText(std::move(texto));
    contador_->setText(std::to_string(forma_.maximo));
    reflejar();
}

std::string CampoEspejo::leer() const {
    std::string texto = caja_->text();
    return Utilidades::trim(texto);
}

void CampoEspejo::editBoxTextChanged(const std::string& texto) {
    // The box may hold more bytes than `maximo`, hence the floor at 0: forty "ñ" are 80 bytes in
    // UTF-8, and 40 - 80 would show -40. The cast keeps the subtraction signed.
    contador_->setText(std::to_string(std::max(0, forma_.maximo - static_cast<int>(texto.size()))));
    if (forma_.letraPara) {
        espejo_->setStyle(forma_.letraPara(texto));
        caja_->setStyle(espejo_->style());
    }
    reflejar();
}

void CampoEspejo::cambiarFoco(bool conFoco) {
    caja_->setOpacity(conFoco ? 255 : 0);
    espejo_->setVisible(!conFoco);
}

void CampoEspejo::reflejar() {
    // Tests the untrimmed text, so a box with only blanks shows no hint although `leer` returns an
    // empty string.
    espejo_->setText(caja_->text().empty() ? Utilidades::obtenerCadenaIdioma(forma_.pista) : caja_->text());
}

} // namespace kwizendor
