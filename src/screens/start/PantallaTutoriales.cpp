/*
 * Builds the picture pager and its ways out. `init` adds the pages that the version and the
 * device's language call for, then hooks up the turning of pages and the button that moves one
 * page on. Turning to the last page changes the scene by itself, while the back key leaves from
 * any page.
 */
#include "screens/start/PantallaTutoriales.h"

#include "core/PublicidadAdmob.h"
#include "engine/Device.h"
#include "engine/PageView.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/settings/PantallaAjustes.h"
#include "screens/start/PantallaEntrada.h"

namespace kwizendor {
namespace {

struct Lamina {
    const char* enEspanol;
    const char* enIngles;
    bool soloEnCompleto = false;
};

// Shown in this order. The splash closes both versions, the short one with three pages and the
// complete one with six.
constexpr std::array PAGINAS{
    Lamina{"tuto_1.jpg", "tuto_1_en.jpg"},
    Lamina{"tuto_2.jpg", "tuto_2_en.jpg"},
    Lamina{"tuto_tablero_es.jpg", "tuto_tablero_en.jpg", true},
    Lamina{"tuto_tres_es.jpg", "tuto_tres_en.jpg", true},
    Lamina{"tuto_duelo_preg_es.jpg", "tuto_duelo_preg_en.jpg", true},
    Lamina{"splash.jpg", "splash.jpg"},
};

void pageViewEvent(const engine::PageView& paginas) {
    // Pages count from 0, so the short version leaves at page 2 (2 + 1 == 3).
    if (paginas.currentPage() + 1 == paginas.pageCount())
        cambiarEscena(Jugador::haEntrado() ? PantallaAjustes::createScene() : PantallaEntrada::createScene(),
                      Desde::Izquierda);
}

// Unlike the last page, the back key takes a signed-in player to the main screen and not to the
// settings.
void abandonar() {
    cambiarEscena(Jugador::haEntrado() ? PantallaPrincipal::createScene() : PantallaEntrada::createScene());
}

} // namespace

Escena PantallaTutoriales::createScene(Version version) {
    return crearEscena<PantallaTutoriales>(version);
}

bool PantallaTutoriales::init(Version version) {
    PublicidadAdmob::quitarPublicidadBanner();
    onBackKey(abandonar);

    auto& paginas = add(engine::make<engine::PageView>(TAMANO_DISENO));
    const bool enEspanol = engine::device().language() == engine::Language::Spanish;
    for (const Lamina& pagina : PAGINAS)
        if (version == Version::Completa || !pagina.soloEnCompleto)
            ponerImagen(paginas.addPage(), enEspanol ? pagina.enEspanol : pagina.enIngles, CENTRO);
    paginas.onTurned = [&paginas] { pageViewEvent(paginas); };

    const auto avanzar = [&paginas] { paginas.scrollToPage(paginas.currentPage() + 1); };
    tocarBt(ponerImagen(*this, "bt_cancel.png", {40, 764}, 1), avanzar, {.anima = false});
    return true;
}

} // namespace kwizendor
