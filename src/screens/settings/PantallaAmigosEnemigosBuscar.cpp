/*
 * Leaves the search to BuscadorUsuarios and turns the user picked into a request to add them.
 * `tipoLista` decides the title, the action and which list the screen returns to.
 */
#include "screens/settings/PantallaAmigosEnemigosBuscar.h"

#include "net/HacerPeticion.h"
#include "net/Usuario.h"
#include "screens/settings/PantallaAmigosEnemigos.h"
#include "screens/settings/PantallaAmigosEnemigosListado.h"
#include "ui/BuscadorUsuarios.h"

namespace kwizendor {

Escena PantallaAmigosEnemigosBuscar::createScene(int tipo) {
    return crearEscenaConTag<PantallaAmigosEnemigosBuscar>(TAG_ESCENA_DETALLE, tipo);
}

bool PantallaAmigosEnemigosBuscar::init(int tipo) {
    Alertas::init();
    tipoLista = tipo;
    // The key goes up to the menu of the two lists, while the frame's button goes back to the list
    // itself.
    teclaAtras(irA<PantallaAmigosEnemigos>(Desde::Izquierda));
    ponerMarco({datosDeLista(tipo).titulo, [this] { volverALaLista(); }});

    const BuscadorUsuarios::Opciones opciones{
        .alElegir = [this](const Amigo& usuario, std::size_t) { selectedAmigoEnemigo(usuario.idUsuario); },
        .alSerCorto = [this] { mostrarAlerta("error_usuario_corto_largo"); },
        .numeroRegistro = 17,
        .tamanoFallo = 32};
    add(engine::make<BuscadorUsuarios>(*this, opciones));
    return true;
}

void PantallaAmigosEnemigosBuscar::selectedAmigoEnemigo(int idUsuario) {
    engine::log("id amigo enemigo {}", idUsuario);
    mostrarCargando();
    const DatosTipoLista datos = datosDeLista(tipoLista);
    auto peticion = nuevaPeticion<Usuario>(datos.accionAniadir);
    // The id travels under a member name that depends on the list type, so it must come from the
    // same `datos` as the action.
    HacerPeticion::peticion(peticion.set(datos.miembroNuevo, idUsuario).serialize());
    // The answer is not looked at. Requests are answered in posting order, so the list that the
    // next screen asks for comes after this addition.
    after(0.5s, [this] { volverALaLista(); });
}

void PantallaAmigosEnemigosBuscar::volverALaLista() const {
    cambiarEscena(PantallaAmigosEnemigosListado::createScene(tipoLista), Desde::Izquierda);
}

} // namespace kwizendor
