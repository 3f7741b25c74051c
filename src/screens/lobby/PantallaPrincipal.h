#pragma once

// The main screen: the player's games and tournaments under two tabs, and the way to everything else. The definitions
// are split by topic, in PantallaPrincipal*.cpp.

#include "net/Partidas.h"
#include "screens/lobby/FilaTorneo.h"
#include "screens/lobby/InvitacionDuelo.h"
#include "screens/lobby/VistaPartidas.h"
#include "ui/Alertas.h"
#include "ui/PublicidadCompleta.h"

namespace kwizendor {

class Pagina;

class PantallaPrincipal : public Alertas {
public:
    /// With `tReal` the screen looks for an invitation to a live duel once its lists have loaded.
    static Escena createScene(bool tReal = false);
    bool init(bool paraInvitacion);

    // Offered for the platform layer and for a reminder bell; no control leads to them.

    /// Reminds the opponent that it is their turn.
    void mandarCampana(const DatosListaJugadas& jugada);
    void pedirToken();
    /// Takes over the account that the platform layer holds.
    void loginLocal(const engine::Value& cuenta);
    /// The platform layer's word on its native advertisement.
    void publiInApp(const engine::Value& respuesta);

private:
    /// What the open confirmation waits for.
    enum class AccionPendiente {
        NINGUNA,
        ACEPTAR_PARTIDA,
        TERMINAR_PARTIDA,
        RECHAZAR_PARTIDA,
        ELIMINAR_PARTIDA,
        TERMINAR_PARTIDA_TORNEO,
        ELIMINAR_PARTIDAS_TERMINADAS,
        PARTIDA_TR
    };

    static constexpr int MAX_REENVIOS = 20;

    // The layout.
    void mostrarPantalla();
    void ponerCabecera();
    void ponerPestanas();
    Sprite& ponerBotonCrear(std::string_view clave, float x, Accion abrir);
    void ponerFlechas();
    static bool enPestanaTorneos();
    void mostrarPestana();
    bool puedeCrearPartida();
    void contarParaPuntuar();
    bool admiteToques() const override { return !hayAlgoDelante() && !abriendoPartida; }
    /// Unlike the other screens, this one keeps to a wait for a live duel.
    bool admiteTeclaAtras() const override { return !hayPopupLobby; }
    bool hayAlgoDelante() const { return hayPopup || hayCargando || hayPopupLobby; }
    void onSalir() override { redirigirPantallaEntrada(); }
    static void redirigirPantallaEntrada();

    // Loading.
    /// Posts the stored result if there is one, and otherwise asks for the lists.
    void obtenerListaPartidas();
    void pedirListas();
    void recibirPeticionFallida(const BaseBean& respuesta);
    void fallarPeticionFallida(const ErrorPeticion& error);
    void recibirListaPartidas(const Partidas& partidas);
    void recibirPeticionCampana(const Partidas& respuesta);
    void recibirToken(const Usuario& respuesta);

    // The lists.
    void mostrarPartidas();
    void mostrarPagina(const Pagina& pagina);
    void ponerDatosListaJugadas(Partidas::Lista lista, const DatosListaJugadas& jugada);
    void mostrarTorneos(const Torneos& torneos);
    void ponerDatosListaTorneo(TipoListaTorneos tipo, const Torneo& torneo);
    void renovarLista(bool hayAnterior, bool haySiguiente);
    /// Takes a game or a tournament.
    static void programarAvisoTurno(const BaseBean& ultimo);

    // What a row and its icons do.
    void selectedPartida(const Ref<DatosPartida>& partida);
    /// A section header of the list, which only the log hears of.
    void pulsarCabecera() const;
    void abrirPartida(const Ref<DatosPartida>& partida);
    void abrirChat(const DatosListaJugadas& jugada);
    static bool hayMensajesNuevos(const DatosListaJugadas& jugada);
    void cancelarPartida(Partidas::Lista lista, int idPartida, int modoJuego);
    void cancelarPartidaTorneo(int idTorneo, int idPartida);
    void confirmarAbandono(AccionPendiente accion);
    void confirmar(AccionPendiente accion, std::string_view texto,
                   std::string_view imagen = "alerta_borrar_partida.png");
    Partidas peticionDeFila(const char* accion) const;
    void mandarAccion(const BaseBean& peticion);
    void onConfirmar() override;
    void onCancel() override;

    // Advertising.
    void prepararPublicidad() const;
    void decidirPublicidadCompleta();
    bool puedePulsarPartida() const { return publicidad_.dejaPulsar(); }
    void dejarPulsarPartida() { publicidad_.dejarPulsar(); }
    void contarParaOtrosJuegos();
    void mostrarPopupOtrosJuegosTodos();
    void ponerAnuncioFacebook();
    void reponerAnuncioNativo() const;
    void onOcultarCargando() override;

    // Invitations to live duels.
    void gestionPartidasReales();
    /// Acts once at most, and only with `tReal`.
    void conectarPhoton();

    Ref<Sprite> menuPestanas;
    Ref<Sprite> fondoTorneos;
    Ref<Sprite> btNuevaPartida;
    Ref<Sprite> btNuevoTorneo;
    Ref<Sprite> btUnirseTorneo;
    Ref<Sprite> flechaSiguiente;
    Ref<Sprite> flechaAnterior;
    Ref<VistaPartidas> vistaLista;

    /// The last answer that the server accepted.
    Partidas listadoPartidas;
    int paginaActual = 0;
    /// Resends of the lists, and of the token. Once spent, a further failed load alerts at once, until a load or an
    /// action resets it.
    int numPeticiones = 0;
    /// The stored result is on its way, or waits for its next resend, which takes no overlay.
    bool enviandoGuardada_ = false;

    AccionPendiente accionPendiente = AccionPendiente::NINGUNA;
    int idPartidaSelec = 0;
    int idTorneoSelec = 0;
    int modoJuegoSelec = 0;

    /// The rows wait for the first list as they wait for an advertisement.
    PublicidadCompleta publicidad_{*this, 0.5s, PublicidadCompleta::Toques::Retenidos};
    bool abriendoPartida = false;
    /// A native advertisement is ready.
    bool cargadaInApp = false;
    bool tReal = false;
    InvitacionDuelo invitacion_{*this, numPeticiones};
};

} // namespace kwizendor
