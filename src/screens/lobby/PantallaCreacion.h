#pragma once

// What the new-game and the new-tournament screen share: the opponent pickers, the limit of games against one opponent,
// and the request that ends on the main screen. The pickers are defined in PantallaCreacionAmigos.cpp.

#include "core/Amigo.h"
#include "core/MensajesPlataforma.h"
#include "screens/lobby/PopupAmigos.h"

namespace kwizendor {

class Partidas;
class Usuario;

class PantallaCreacion : public Alertas {
public:
    /// Stores a newly linked account and opens the picker of its friends on the social network. No control leads here.
    void recivirLoginFBCompleto(const Usuario& usuario);

protected:
    struct Variante {
        std::string_view titulo;
        /// Of the search field, in design pixels.
        float anchoCampo = 0;
        /// Asks the platform layer for the friends on the social network.
        NombrePlataforma mensajeAmigosFB = MensajesPlataforma::AMIGOS_FB;
    };

    /// Puts up the frame, with both ways back to the main screen.
    void initCreacion(Variante variante);
    bool admiteToques() const override;

    void ponerBotonJugar(std::string_view clave, float y, Accion jugar);
    /// A label for one of the names that stand three abreast, at x 140, 280 or 420 by its column, counted from 0.
    /// Its box is `altoCaja` design pixels high.
    Label& ponerEtiquetaNombre(int tamanoNominal, int columna, float y, float altoCaja);
    /// False, with an alert, when the player has more than `limite` games against one of them.
    bool puedeJugarCon(const std::vector<Amigo>& contrincantes, int limite);
    void crear(const BaseBean& peticion);

    static bool contiene(const std::vector<Amigo>& usuarios, const Amigo& usuario);
    static std::vector<int> idsDe(const std::vector<Amigo>& usuarios);

    void mostrarAlertaAmigosNuevaPartida();
    void mostrarAlertaBuscarUsuariosNuevaPartida();
    /// A picker has closed, or could not open.
    virtual void onOcultarAmigos() {}

    /// The row picked last, for `onSelecAmigo` and `onSelecAmigoFB` to read.
    Amigo amigoSelec;

private:
    void recibirNuevaPartida(const Partidas& respuesta);

    bool hayPopupAmigos() const { return capaAmigos_.get() != nullptr; }
    PopupAmigos& abrirPopupAmigos(std::string_view titulo);
    void recibirListaAmigosNuevaPartida(const Usuario& respuesta);
    void selectedAmigoNuevaPartida(const Amigo& amigo, std::size_t indice);
    void ocultarAlertaAmigos(TipoOcultarAlerta cierre);

    void mostrarAlertaAmigosFBNuevaPartida();
    void recibirListaAmigosFBNuevaPartida(const engine::Value& respuesta);
    void selectedAmigoFBNuevaPartida(const Amigo& amigo);
    void recibirNombreFB(const std::string& idFB, const Usuario& respuesta);

    Variante variante_;
    Ref<PopupAmigos> capaAmigos_;
};

} // namespace kwizendor
