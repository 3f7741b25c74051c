#pragma once

// The full-screen advertisement, which the platform layer shows over the screen. From the moment a screen decides to
// show one until a pause after it has gone, the screen's taps wait, so that the tap that closes it does nothing else.

#include "ui/Navegacion.h"

#include <string>

namespace kwizendor {

using namespace std::chrono_literals;

class PublicidadCompleta {
public:
    /// Whether taps count before any advertisement has been asked for.
    enum class Toques { Libres, Retenidos };

    /// `pausa`: from the closing of an advertisement until taps count again.
    explicit PublicidadCompleta(engine::Node& pantalla, engine::Seconds pausa = 1s, Toques alEmpezar = Toques::Libres)
        : pantalla_(pantalla), pausa_(pausa), dejaPulsar_(alEmpezar == Toques::Libres) {}
    /// Its replies are bound to it.
    PublicidadCompleta(const PublicidadCompleta&) = delete;
    PublicidadCompleta& operator=(const PublicidadCompleta&) = delete;

    /// Asks the platform layer to have one ready.
    static void precargar();

    /// Shows one now, in the order of networks given ("4,5,10"). Taps are not held back.
    void mostrar(const std::string& orden);
    /// Shows one in the next frame. Taps are not held back.
    void programar(std::string orden);
    /// Holds taps back and shows one in the next frame, unless there is no advertising.
    void esperar(std::string orden);

    bool dejaPulsar() const { return dejaPulsar_; }
    void dejarPulsar() { dejaPulsar_ = true; }
    void cambiarPausa(engine::Seconds pausa) { pausa_ = pausa; }
    /// Runs once the platform layer has answered, whether an advertisement was shown or not.
    void alTerminar(Accion accion) { alTerminar_ = std::move(accion); }

private:
    void resetearPubliCompleta();
    void publicidadNoCargada();

    engine::Node& pantalla_;
    engine::Seconds pausa_;
    bool dejaPulsar_;
    Accion alTerminar_;
};

} // namespace kwizendor
