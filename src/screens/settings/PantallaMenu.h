#pragma once

// The hub behind the main screen's menu button, with the sound switch and the links to the game's pages.

#include "ui/Alertas.h"

namespace kwizendor {

class PantallaMenu : public Alertas {
public:
    static Escena createScene();
    bool init();

private:
    void ponerEnlaces(float y);
};

} // namespace kwizendor
