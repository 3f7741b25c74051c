#pragma once

// An unseen edit box over a label that mirrors its text, with a count of the bytes left. While it has the keyboard
// the box stands in for the label, in the same style, so that the player sees the caret.

#include "engine/TextField.h"
#include "ui/Maqueta.h"

namespace kwizendor {

class CampoEspejo : public Node {
public:
    struct Forma {
        /// The text key that the label shows while the box is empty.
        std::string pista;
        /// The box counts it in characters, the counter in bytes.
        int maximo = 0;
        Punto centro;
        Caja tamano;
        Punto centroContador;
        /// The style for a text that the player has changed. Without it the style stays.
        Letra (*letraPara)(std::string_view) = nullptr;
    };

    CampoEspejo(Label& espejo, Forma forma);

    /// The counter starts full, whatever the text.
    void empezarCon(std::string texto);
    /// Without the blanks at its ends.
    std::string leer() const;
    engine::TextField& caja() const { return *caja_; }

private:
    void editBoxTextChanged(const std::string& texto);
    void cambiarFoco(bool conFoco);
    void reflejar();

    Forma forma_;
    Ref<Label> espejo_;
    Ref<engine::TextField> caja_;
    Ref<Label> contador_;
};

} // namespace kwizendor
