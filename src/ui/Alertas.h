#pragma once

// What every screen is made of: the themed frame, taps and the back key, requests to the server, the loading overlay,
// and one popup at a time. The definitions are split by topic, in Alertas*.cpp.

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "core/DatosPartida.h"
#include "core/Utilidades.h"
#include "engine/Log.h"
#include "ui/Envio.h"
#include "ui/Jugador.h"
#include "ui/Maqueta.h"
#include "ui/PantallaBase.h"
#include "ui/Toque.h"

#include <array>

namespace kwizendor {

/// The captions of a popup's buttons stand this much above the button's centre.
inline constexpr float SUBIDA_ROTULO = 5;

/// How a popup closes, which picks the screen's callback.
enum TipoOcultarAlerta {
    OCULTAR_CANCELAR = 1,
    OCULTAR_SELEC_AMIGO = 2,
    OCULTAR_SELEC_AMIGO_FB = 3,
    OCULTAR_CONFIRMAR = 6,
    OCULTAR_SALIR = 7,
    OCULTAR_SELEC_CONTRIN = 12,
    OCULTAR_CHAT = 15
};

// What a step does to the advertising as it goes.
enum class AlCancelar { ReponerBanner, DejarBanner };
enum class AlAbrir { QuitarAnuncio, DejarAnuncio };
enum class AlCompartir { DejarBanner, QuitarBanner };

/// The themed background and header of a screen or of a full-screen popup.
struct Marco {
    /// A text key. Without one the header carries the game's logo.
    std::string_view titulo;
    /// Left empty, there is no back button.
    Accion atras;
    /// Of a screen's back button.
    Toque toque;
    /// The title is shown as it stands rather than looked up.
    bool tituloLiteral = false;
    /// Where the title stands, its nominal size in the title font, and its z.
    Punto centroTitulo{240, 765};
    int tamanoTitulo = 32;
    int zTitulo = 1;
};

struct NodosCabecera {
    Sprite& cabecera;
    /// Null without an `atras` action.
    Sprite* btAtras;
};

struct NodosMarco {
    Sprite& fondo;
    Sprite& cabecera;
    /// Null without an `atras` action.
    Sprite* btAtras;
};

/// One row of a menu: a bar with an icon and a text.
struct Fila {
    std::string icono;
    /// A text key, or a finished text.
    std::string clave;
    Accion accion;
};

struct Filas {
    std::string_view barra = "sec_reja.png";
    /// Grid height of the first row's centre, and the distance to the next.
    float y = 680;
    float paso = 100;
    Toque toque;
    /// Nominal size of the texts, and how far below the bar's centre their box is centred, in grid units.
    int tamano = 30;
    float bajada = 5;
    /// How far above the bar's centre its icon stands.
    float subidaIcono = 5;

    /// Narrower bars, for a longer menu.
    static Filas estrechas() { return {.barra = "sec_reja_90.png", .y = 685, .paso = 90}; }
};

/// What the list of a board game's opponents lets the player do.
struct ListaContrarios {
    bool seleccionable = false;
    bool mostrarAtras = false;
    /// The title asks whom to rob.
    bool eligeRobo = false;
};

class EstadisPartidaActual;

class Alertas : public PantallaBase {
public:
    bool hayPopup = false;
    bool hayCargando = false;
    bool hayPopupLobby = false;
    /// The chat's report confirmation is open over the chat.
    bool hayPopupMeMolesta = false;
    /// Which of the wildcards 1 to 3 were picked in the gift popup, for `onCancel` to read.
    std::array<bool, 3> comodinSelec{};
    /// The row picked in the list of opponents, counted from 1; 0 for none.
    int contrinSelec = 0;

    // The frame, taps and the back key.

    NodosMarco ponerMarco(const Marco& marco) { return ponerMarco(*this, marco); }
    /// Inside a popup, the back button is one of the popup's buttons.
    NodosMarco ponerMarco(Node& padre, const Marco& marco);
    /// A screen's frame, whose back key does what its back button does.
    NodosMarco ponerMarcoYTecla(const Marco& marco) {
        teclaAtras(marco.atras);
        return ponerMarco(marco);
    }
    /// The frame without its background, for a popup through whose veil the screen shows.
    NodosCabecera ponerMarcoSobreVelo(Node& padre, const Marco& marco);
    /// Gives the height at which a row after the last would stand, for what follows the menu.
    float ponerFilas(const std::vector<Fila>& filas, const Filas& forma = {});
    /// Binds a button of the screen, which is idle unless `admiteToques`.
    void tocarBt(Node& boton, Accion accion, Toque toque = {});
    /// The back key closes an open popup as a cancel, is idle under the loading overlay, and otherwise runs `salir`,
    /// calling off a wait for a live duel first.
    void teclaAtras(Accion salir, AlCancelar alCancelar = AlCancelar::ReponerBanner);

    // Requests.

    /// Posts a request and hands the accepted answer to `recibir`, unless the screen has gone by then.
    template <class Respuesta>
    void pedir(std::string texto, std::function<void(const Respuesta&)> recibir, Envio envio = {});
    /// The same with a method of the screen: `pedir(peticion.serialize(), &PantallaLogin::recibirLogin)`.
    template <class Pantalla, class Respuesta>
    void pedir(std::string texto, void (Pantalla::*recibir)(const Respuesta&), Envio envio = {}) {
        pedir<Respuesta>(std::move(texto), std::bind_front(recibir, static_cast<Pantalla*>(this)), std::move(envio));
    }
    /// Posts a request whose answer is not read: `despues` runs once it has come, whatever it says, or has failed.
    void pedirSinLeer(std::string texto, Accion despues, Envio envio = {});
    /// Reads a response, throwing `ErrorPeticion` for a failure, and gives what is to be done with it.
    using Lector = std::function<Accion(const engine::HttpResponse&)>;

    void mostrarCargando();
    void ocultarCargando();

    // Messages and confirmations. `texto` is a text key or a finished text. Asked for over a popup, they are dropped.

    void mostrarAlerta(std::string_view texto, std::string_view imagen = {});
    void mostrarAlertaConfirmacion(std::string_view texto, std::string_view imagen = {});
    /// The confirmation at the end of a game, which first removes the loading overlay.
    void mostrarAlertaConfirmacionGanado(std::string_view texto, std::string_view imagen = {});
    /// A hook for the end of a game; it shows nothing.
    void mostrarCohetes() {}

    // Popups that several screens share. Each closes as a cancel.

    /// The chat of that game, or with that friend when `idPartida` is 0.
    void mostrarChat(int idAmigo, int idPartida);
    void mostrarAlertaPuntuar();
    /// Offers each version once.
    void mostrarAlertaActualizar(int version);
    /// Lets the player pick wildcards of the pool into `comodinSelec`; the pool itself is left to the caller.
    void mostrarAlertaPopupComodines();
    /// Gives and shows the day's wildcards, unless they have been given.
    void mostrarAlertaPopupComodinesRegaloDiario();
    /// Fetches a game's statistics and shows them. Among several opponents, `idContrincante` says whose.
    void pedirEstadisPartida(const DatosPartida& partida, int idContrincante = 0);
    /// The opponents with their stars. Picking one sets `contrinSelec` and closes with `OCULTAR_SELEC_CONTRIN`.
    void mostrarPopupEstrellasContrarios(const std::vector<Estrellas>& estrellas,
                                         const std::vector<std::string>& nombres, ListaContrarios forma);

    // The social network.

    /// What a share button does: shares a capture of the screen, after linking an account if there is none.
    void compartir(AlCompartir alCompartir = AlCompartir::DejarBanner);
    /// Links an account to the signed-in player, and then shares the screen.
    void loginFB();

    // The scaffold of every popup.

    /// Opens an empty popup and gives its content layer; null, and nothing done, while another is open.
    Node* abrirPopup(std::uint8_t opacidad, AlAbrir alAbrir = AlAbrir::QuitarAnuncio);
    /// Binds a button of the open popup, which is idle under the loading overlay and once the popup is closing.
    void tocarBtPopup(Node& boton, Accion accion);
    void tocarBtPopup(Node& boton, TipoOcultarAlerta cierre);
    /// Closes the open popup after 0.2 s and then runs the screen's callback. Further calls change nothing.
    void cerrarPopup(TipoOcultarAlerta cierre);
    /// Removes the open popup, if any, at once and without a callback.
    void descartarPopup();
    bool seCierraPopup() const;

    // The overlays of live duels.

    /// Covers the screen while an opponent is awaited. The texts are only logged.
    void mostrarAlertaLobby(std::string_view texto1, std::string_view texto2);
    void quitarAlertaLobby();
    /// A popup without a button, which stays until `descartarPopup`.
    void mostrarAlertaConexion(std::string_view clave);

protected:
    virtual bool admiteToques() const { return !hayPopup && !hayCargando; }
    /// While false, the back key neither closes a popup nor leaves.
    virtual bool admiteTeclaAtras() const { return true; }

    // How a popup or an overlay ended. Each runs after it has gone, so it may open the next.
    virtual void onCancel() {}
    virtual void onConfirmar() {}
    virtual void onSelecAmigo() {}
    virtual void onSelecAmigoFB() {}
    virtual void onSalir() {}
    virtual void onSelecContrinMulti() {}
    virtual void onCancelPartidaTR() {}
    virtual void onOcultarCargando() {}

    /// Removes the open popup and runs the callback for that kind of closing.
    virtual void ocultarAlerta(TipoOcultarAlerta cierre);

    Ref<Node> capaPopup;
    /// Null for a popup that the player cannot close.
    Ref<Node> contenidoPopup;

private:
    void empezarEnvio(std::string texto, Lector leer, Envio envio);
    void capturaCompartir();
    void mostrarAlertaEstadisPartida(const EstadisPartidaActual& respuesta, std::string_view idiomaEstadis);

    Ref<Node> capaCargando;
    /// The friend of the last one-to-one chat.
    int idAmigoChat = 0;
};

template <class Respuesta>
void Alertas::pedir(std::string texto, std::function<void(const Respuesta&)> recibir, Envio envio) {
    const auto leer = [recibir = std::move(recibir)](const engine::HttpResponse& respuesta) -> Accion {
        Respuesta bean;
        Utilidades::recibirDatos(&respuesta, bean);
        return std::bind_front(recibir, std::move(bean));
    };
    empezarEnvio(std::move(texto), leer, std::move(envio));
}

/// The title, message and two buttons of a confirmation, for the caller to bind.
struct BotonesConfirmacion {
    Sprite& aceptar;
    Sprite& cancelar;
};
BotonesConfirmacion ponerConfirmacion(Node& contenido, std::string_view texto, std::string_view imagen);

/// The style of a popup's message: a centred box of 420 × 300 that fills from its top.
Letra letraDeMensaje(int tamanoNominal);

} // namespace kwizendor
