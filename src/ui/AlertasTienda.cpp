// The two prompts that lead to the game's page in the store.

#include "engine/Device.h"
#include "ui/Alertas.h"

#include <optional>

namespace kwizendor {
namespace {

constexpr int NO_PUNTUAR_MAS = -1;
constexpr int CARGAS_HASTA_INSISTIR = 30;

struct Opcion {
    Boton boton;
    const char* evento;
    /// The rating prompt's countdown from then on.
    std::optional<int> cuentaAtras;
    bool abreTienda = false;
    float escala = 1;
};

/// The update prompt places its buttons in design pixels, not on the grid, so they sit low and close together;
/// smaller, so that they do not overlap.
constexpr float ESCALA_ACTUALIZAR = 0.7F;

constexpr std::array OPCIONES_PUNTUAR{
    Opcion{{"bt_verde.png", "puntuar", {140, 350}, 26, 3}, "PUNTUAR APP SI", NO_PUNTUAR_MAS, true},
    Opcion{{"bt_rojo.png", "no_quiero", {350, 350}, 26, 3}, "PUNTUAR APP NO", NO_PUNTUAR_MAS},
    Opcion{{"bt_azul.png", "mas_tarde", {240, 270}, 26, 3}, "PUNTUAR APP MAS TARDE", CARGAS_HASTA_INSISTIR},
};

constexpr std::array OPCIONES_ACTUALIZAR{
    Opcion{{"bt_verde.png", "aceptar", Punto::enPixeles(140, 200)},
           "ACTUALIZAR APP SI",
           NO_PUNTUAR_MAS,
           true,
           ESCALA_ACTUALIZAR},
    Opcion{{"bt_rojo.png", "cancelar", Punto::enPixeles(340, 200)},
           "ACTUALIZAR APP NO",
           std::nullopt,
           false,
           ESCALA_ACTUALIZAR},
};

void ponerOpcion(Alertas& pantalla, Node& contenido, const Opcion& opcion) {
    Sprite& boton = ponerBoton(contenido, opcion.boton);
    boton.setScale(opcion.escala);
    pantalla.tocarBtPopup(boton, [&pantalla, opcion] {
        Utilidades::trackGoogleAnalytics(opcion.evento);
        if (opcion.cuentaAtras)
            BDLocal::setIntForKey(BDLocal::PUNTUAR_APP, *opcion.cuentaAtras);
        pantalla.cerrarPopup(OCULTAR_CANCELAR);
        if (opcion.abreTienda)
            engine::device().openUrl(Constantes::URL_MARKET_ANDROID);
    });
}

} // namespace

void Alertas::mostrarAlertaPuntuar() {
    Node* contenido = abrirPopup(230);
    if (!contenido)
        return;

    ponerTexto(*contenido, "puntuar", Letra::titulo(50).sinPasarDe(420), {240, 750});
    ponerTexto(*contenido, "puntuar_juego", Letra::titulo(26).caja({400, 300}).centrada(), {240, 520});
    for (const float x : {100.F, 170.F, 240.F, 310.F, 380.F})
        ponerImagen(*contenido, "ico_estrella.png", {x, 430});
    for (const Opcion& opcion : OPCIONES_PUNTUAR)
        ponerOpcion(*this, *contenido, opcion);
}

void Alertas::mostrarAlertaActualizar(int version) {
    if (hayPopup || BDLocal::getIntForKey(BDLocal::ACTUALIZAR_APP) >= version)
        return;
    BDLocal::setIntForKey(BDLocal::ACTUALIZAR_APP, version);

    Node& contenido = *abrirPopup(230);
    ponerTexto(contenido, "actualizar", Letra::titulo(54).sinPasarDe(420), {240, 750});
    ponerTexto(contenido, "txt_actualizar", Letra::texto(30).caja({400, 300}).centrada(), {240, 520});
    ponerImagen(contenido, "alerta_ronda_final.png", CENTRO);
    for (const Opcion& opcion : OPCIONES_ACTUALIZAR)
        ponerOpcion(*this, contenido, opcion);
}

} // namespace kwizendor
