// Taking over an account from the platform layer, and renewing its token.

#include "bridge/Bridge.h"
#include "screens/lobby/PantallaPrincipal.h"

namespace kwizendor {

void PantallaPrincipal::loginLocal(const engine::Value& cuenta) {
    bridge::bridge().forget("PantallaPrincipalSelectors");
    if (cuenta.isMap()) {
        for (const char* dato : {"id", "nombre", "mail", "locale", "invitado"})
            engine::log("{} {}", dato, cuenta[dato].asText());
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_PAIS, cuenta["locale"].asText());
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_UID, cuenta["UID"].asText());
        BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, cuenta["token"].asText());
    }
    // The country, UID and token above are stored even when the id is empty. Everything below
    // needs an id, and without one the player goes to the entry screen.
    if (cuenta["id"].asText().empty()) {
        redirigirPantallaEntrada();
        return;
    }

    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, cuenta["id"].asInt());
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, cuenta["nombre"].asText());
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO, cuenta["mail"].asText());
    // Set for whichever account arrives, so the values left by the previous one do not carry over.
    for (const char* tutorial :
         {BDLocal::MOSTRAR_TUTO_TABLERO, BDLocal::MOSTRAR_TUTO_TRES_RAYA, BDLocal::MOSTRAR_TUTO_DUELO_PREG})
        BDLocal::setTrueForKey(tutorial);
    if (cuenta["invitado"].asText() == "1")
        BDLocal::setTrueForKey(BDLocal::BD_LOCAL_SOY_INVITADO);
    // Written in both cases: "2" turns it on and any other value turns it off.
    BDLocal::setBoolForKey(BDLocal::BD_LOCAL_TABLERO_CLARO, cuenta["colores"].asText() == "2");
    // A new screen reads the stored account from the start. Passing tReal on keeps a search for an
    // invitation that has not yet run.
    cambiarEscena(createScene(tReal));
}

void PantallaPrincipal::pedirToken() {
    auto peticion = nuevaPeticion<Usuario>(Constantes::ACCION_TOKEN);
    peticion.set("nombre", Jugador::nombre());
    pedir(peticion.serialize(), &PantallaPrincipal::recibirToken,
          {.reenvios = MAX_REENVIOS, .contador = &numPeticiones});
}

void PantallaPrincipal::recibirToken(const Usuario& respuesta) {
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, respuesta.getTexto("token"));
    // The new screen starts with its own resend counter at 0 and keeps a pending invitation
    // search.
    cambiarEscena(createScene(tReal));
}

} // namespace kwizendor
