#pragma once

// Shows the player's pool of wildcards, and offers a video that adds to it when watched to the end.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaComodines : public Alertas {
public:
    static Escena createScene();
    bool init();

private:
    void mostrarVideo();
    void videoCerrado(const engine::Value& resultado);
    void errorVerVideoPubliCompleto();

    Ref<Label> etiquetaComodines;
};

} // namespace kwizendor
