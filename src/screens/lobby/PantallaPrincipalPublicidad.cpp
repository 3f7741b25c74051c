// The banner, the full-screen and the native advertisement, and the popup with the maker's other games.

#include "bridge/Bridge.h"
#include "core/PublicidadAdmob.h"
#include "engine/Device.h"
#include "screens/lobby/PantallaPrincipal.h"

namespace kwizendor {
namespace {

// Marks the header that ponerAnuncioFacebook adds, which looks for this tag first so that a second
// call adds no other header.
constexpr int TAG_PATROCINADO = 444;

/// The other games are offered at this list, and then at every multiple of the period.
constexpr int PRIMERA_OFERTA_JUEGOS = 20;
constexpr int PERIODO_OFERTA_JUEGOS = 50;

engine::Value ordenDe(const Partidas& partidas) {
    return engine::ValueMap{{"ordenPublicidad", partidas.getOrdenPublicidad()}};
}

} // namespace

// Reads the order from listadoPartidas, so the list must have been filled before this runs.
void PantallaPrincipal::prepararPublicidad() const {
    // PublicidadAdmob gets the order before the banner is put up, so the banner does not start
    // with the order of an earlier list.
    PublicidadAdmob::cambiarPublicidadBanner(ordenDe(listadoPartidas));
    Constantes::ORDEN_PUBLICIDAD = listadoPartidas.getOrdenPublicidad();
    PublicidadAdmob::ponerPublicidadBanner();
    PublicidadAdmob::bajarPublicidadBanner();

    // With a threshold of 5, preloading would start at a count of 4, and decidirPublicidadCompleta
    // would turn to the advertisement from 6 on.
    const int visitas = BDLocal::obtenerPubliCompleta();
    engine::log("listadoPartidas->getOrdenPublicidad() {}", Constantes::ORDEN_PUBLICIDAD);
    engine::log("num publi {}", visitas);
    // Fetched two visits before it is due.
    if (visitas > PublicidadAdmob::NUM_VECES_PUBLI - 2) {
        engine::log("cargamos publicidad");
        PublicidadCompleta::precargar();
    }
}

void PantallaPrincipal::decidirPublicidadCompleta() {
    const int visitas = BDLocal::obtenerPubliCompleta();
    engine::log("obtenerPubliCompleta {} , {}", visitas, PublicidadAdmob::NUM_VECES_PUBLI);
    // A count equal to the threshold is not due yet. In that case the connection starts at once;
    // otherwise this method leaves it alone and hands over to publicidad_.
    if (visitas <= PublicidadAdmob::NUM_VECES_PUBLI) {
        conectarPhoton();
        return;
    }
    publicidad_.esperar(listadoPartidas.getOrdenPublicidad());
}

// Tests the stored count before adding the present list to it, so the first list of all is tested
// as 0.
void PantallaPrincipal::contarParaOtrosJuegos() {
    const std::int64_t listas = BDLocal::getIntForKey(BDLocal::MAS_JUEGOS);
    engine::log("mas_juegos = {}", listas);
    // Offers fall on 20, 50, 100, 150 and so on. Zero needs its own test because 0 % 50 is 0 too,
    // which would open the popup on the first list.
    if (listas == PRIMERA_OFERTA_JUEGOS || (listas != 0 && listas % PERIODO_OFERTA_JUEGOS == 0))
        mostrarPopupOtrosJuegosTodos();
    // The count goes up even if another popup kept the offer from opening, so that offer is passed
    // over until the next multiple.
    BDLocal::setLongForKey(BDLocal::MAS_JUEGOS, listas + 1);
}

void PantallaPrincipal::mostrarPopupOtrosJuegosTodos() {
    if (hayPopup)
        return;
    engine::log("quitarPublicidadFB 2");
    Node* contenido = abrirPopup(255);
    if (!contenido)
        return;
    // The banner goes only once the popup is known to exist. Removed earlier, it would stay away
    // after a failed opening, as only cerrar puts it back.
    PublicidadAdmob::quitarPublicidadBanner();
    const auto cerrar = [this] {
        ocultarAlerta(OCULTAR_CANCELAR);
        PublicidadAdmob::ponerPublicidadBanner();
    };
    ponerMarcoSobreVelo(*contenido, {.titulo = "prueba_juegos", .atras = cerrar, .tamanoTitulo = 30});

    const std::pair<const char*, const char*> juegos[] = {{"banner_vueltrex.jpg", Constantes::URL_WEB_VUELTREX},
                                                          {"banner_palabrix.jpg", Constantes::URL_WEB_PALABRIX},
                                                          {"banner_anillox.jpg", Constantes::URL_WEB_ANILLOX},
                                                          {"banner_dadolin.jpg", Constantes::URL_WEB_DADOLIN},
                                                          {"banner_encajon.jpg", Constantes::URL_WEB_ENCAJON}};
    float y = 675;
    for (const auto& [imagen, direccion] : juegos) {
        // The handler copies the pointer to the address, because the array is gone by the time of
        // the tap. The pictures stand at heights 675, 575, 475, 375 and 275.
        tocarBtPopup(ponerImagen(*contenido, imagen, {240, y}), [url = direccion] { engine::device().openUrl(url); });
        y -= 100;
    }
}

// Takes the answer about the native advertisement, and only then shows the games and decides on
// the full-screen one.
void PantallaPrincipal::publiInApp(const engine::Value& respuesta) {
    engine::log("MOSTRAMOS PARTIDAS");
    bridge::bridge().forget("PantallaPrincipalFBSelectors");
    // Stored before the loading notice is taken away, so that reponerAnuncioNativo finds the new
    // value from then on. Any answer other than 1 counts as not loaded.
    cargadaInApp = respuesta["cargada"].asInt() == 1;
    ocultarCargando();
    mostrarPartidas();
    decidirPublicidadCompleta();
}

void PantallaPrincipal::ponerAnuncioFacebook() {
    engine::log("ponerAnuncioFacebook");
    if (childWithTag(TAG_PATROCINADO))
        return;
    Node& cabecera = ponerImagen(*this, "cabecera_azul.png", {240, 600}, 1).setTag(TAG_PATROCINADO);
    ponerTexto(cabecera.setScale({0.93F, 1}), "patrocinado", Letra::texto(30), {240, 25});
}

void PantallaPrincipal::onOcultarCargando() {
    engine::log("onOcultarCargando");
    engine::log("hayPopup {:d} hayCargando {:d} hayPopupLobby {:d} cargadaInApp {:d}", hayPopup, hayCargando,
                hayPopupLobby, cargadaInApp);
    reponerAnuncioNativo();
}

// Does nothing unless the advertisement has loaded and nothing stands in front of the lobby, so it
// can be called whenever something closes.
void PantallaPrincipal::reponerAnuncioNativo() const {
    if (cargadaInApp && !hayAlgoDelante())
        MensajesPlataforma::ponerPublicidadFB();
}

} // namespace kwizendor
