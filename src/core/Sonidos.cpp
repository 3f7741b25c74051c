#include "core/Sonidos.h"

#include "core/BDLocal.h"

namespace kwizendor {

void Sonidos::sonarMusicaFondo() {
    if (hayMusicaFondo())
        engine::audio().resume(audioId);
    else
        audioId = engine::audio().play("sonido/musica.mp3");
}

void Sonidos::ajustarVolumen() {
    engine::audio().setVolume(audioId, BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO) ? 1 : 0);
}

void Sonidos::sonar(const std::string& fichero) {
    if (BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO))
        engine::audio().play(fichero);
}

} // namespace kwizendor
