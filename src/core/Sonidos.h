#pragma once

// The game's sounds. An effect plays once, and only while the player has sound switched on.

#include "engine/Audio.h"

namespace kwizendor {

class Sonidos {
public:
    static void sonarRespuestaBuena() { sonar("sonido/respuesta_tocada_buena.mp3"); }
    static void sonarRespuestaMala() { sonar("sonido/respuesta_tocada_mala.mp3"); }
    static void sonarEstrellaGanada() { sonar("sonido/estrella_ganada.mp3"); }
    static void sonarPartidaGanada() { sonar("sonido/partida_ganada.mp3"); }
    static void sonarRetoGanado() { sonarPartidaGanada(); }
    static void sonarTirarDado() { sonar("sonido/tirar_dado.mp3"); }
    static void sonarMostrarRespuestas() { sonar("sonido/mostrar_respuestas.mp3"); }

    // Buttons and list rows are silent on purpose.
    static void sonarPulsarBoton() {}
    static void sonarItemListaTocado() {}

    /// The playback of the background music.
    static inline int audioId = engine::Audio::NO_PLAYBACK;
    /// Starts or resumes the music, whatever the sound flag says.
    static void sonarMusicaFondo();
    /// Full volume while the sound flag is on, and none while it is off.
    static void ajustarVolumen();
    static bool hayMusicaFondo() { return audioId != engine::Audio::NO_PLAYBACK; }
    /// `audioId` keeps its value.
    static void pararMusicaFondo() { engine::audio().stop(audioId); }

private:
    static void sonar(const std::string& fichero);
};

} // namespace kwizendor
