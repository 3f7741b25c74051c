#include "screens/lobby/PantallaCreacion.h"

#include "core/PublicidadAdmob.h"
#include "net/Partidas.h"
#include "screens/lobby/PantallaPrincipal.h"

#include <algorithm>

namespace kwizendor {

void PantallaCreacion::initCreacion(Variante variante) {
    Alertas::init();
    variante_ = variante;
    PublicidadAdmob::quitarPublicidadBanner();
    Utilidades::crearFicheroPlist("img_nueva_partida.plist");

    ponerMarcoYTecla({variante_.titulo, irA<PantallaPrincipal>(Desde::Izquierda), {.anima = false}});
}

bool PantallaCreacion::admiteToques() const {
    return Alertas::admiteToques() && !hayPopupAmigos() && !hayPopupLobby;
}

void PantallaCreacion::ponerBotonJugar(std::string_view clave, float y, Accion jugar) {
    const auto pulsar = [jugar = std::move(jugar)] {
        engine::log("bt_jugar");
        jugar();
    };
    tocarBt(ponerBoton(*this, {"bt_verde.png", clave, {240, y}}), pulsar, {.anima = false});
}

Label& PantallaCreacion::ponerEtiquetaNombre(int tamanoNominal, int columna, float y, float altoCaja) {
    // A name starts where a box of 300 pixels centred on its column would, but the columns stand closer than the
    // longest names are wide: its box ends short of the next column, and a long name shrinks to it, or breaks in two
    // lines where it would have to shrink too far.
    constexpr float PASO_COLUMNAS = 140;
    constexpr float ANCHO = PASO_COLUMNAS - 4;
    const float izquierda = PASO_COLUMNAS * static_cast<float>(columna + 1) - Caja::enPixeles(300, 0).ancho / 2;
    const Letra letra = Letra::texto(tamanoNominal).negra().caja({ANCHO, altoCaja / escalaY});
    return ponerLiteral(*this, "", letra, {izquierda + ANCHO / 2, y});
}

bool PantallaCreacion::puedeJugarCon(const std::vector<Amigo>& contrincantes, int limite) {
    const auto repetido = std::ranges::find_if(contrincantes, [limite](const Amigo& contrincante) {
        return Utilidades::demasiadasPartidasMismo(contrincante.nombre, limite);
    });
    if (repetido == contrincantes.end())
        return true;
    mostrarAlerta(Utilidades::obtenerCadenaIdioma("partidas_mismo", repetido->nombre), "caution_ico.png");
    return false;
}

void PantallaCreacion::crear(const BaseBean& peticion) {
    pedir(peticion.serialize(), &PantallaCreacion::recibirNuevaPartida);
}

void PantallaCreacion::recibirNuevaPartida(const Partidas& /*respuesta*/) {
    engine::log("creada bien");
    cambiarEscena(PantallaPrincipal::createScene(), Desde::Izquierda);
}

bool PantallaCreacion::contiene(const std::vector<Amigo>& usuarios, const Amigo& usuario) {
    return std::ranges::count(usuarios, usuario.idUsuario, &Amigo::idUsuario) > 0;
}

std::vector<int> PantallaCreacion::idsDe(const std::vector<Amigo>& usuarios) {
    std::vector<int> ids(usuarios.size());
    std::ranges::transform(usuarios, ids.begin(), &Amigo::idUsuario);
    return ids;
}

} // namespace kwizendor
