/*
 * Lists the player's friends or enemies, as `tipoLista` says. init() places the bar that leads to
 * the search and asks for the list, and the answer fills one row for each user. Deleting a user
 * does not touch the rows: it posts a request and then opens the screen anew, which asks for the
 * list again.
 */
#include "screens/settings/PantallaAmigosEnemigosListado.h"

#include "net/HacerPeticion.h"
#include "net/Usuario.h"
#include "screens/settings/PantallaAjustesEstadisticas.h"
#include "screens/settings/PantallaAmigosEnemigos.h"
#include "screens/settings/PantallaAmigosEnemigosBuscar.h"
#include "ui/ListaUsuarios.h"

namespace kwizendor {
namespace {

constexpr int REENVIOS_LISTA = 21;

// The friend's id differs from the player's, so the statistics screen leaves out its share button
// and labels the level as the other player's.
void verEstadisticas(int idAmigo) {
    engine::log("estadis del amigo {}", idAmigo);
    cambiarEscena(PantallaAjustesEstadisticas::createScene("", idAmigo), Desde::Derecha);
}

} // namespace

Escena PantallaAmigosEnemigosListado::createScene(int tipo) {
    return crearEscenaConTag<PantallaAmigosEnemigosListado>(TAG_ESCENA_DETALLE, tipo);
}

bool PantallaAmigosEnemigosListado::init(int tipo) {
    Alertas::init();
    // Kept for after init(): borrar() takes its action from it, and volverConDelay() the type of
    // the next scene.
    tipoLista = tipo;
    const DatosTipoLista datos = datosDeLista(tipo);
    ponerMarcoYTecla({datos.titulo, irA<PantallaAmigosEnemigos>(Desde::Izquierda)});
    // Unlike a menu's rows, the add bar carries its icon and text itself. A second line would reach the bar's edge, so
    // a long text shrinks to one.
    Sprite& barraAniadir = ponerImagen(*this, "sec_reja.png", {240, 680});
    tocarBt(barraAniadir, irA<PantallaAmigosEnemigosBuscar>(Desde::Derecha, tipo));
    ponerImagen(barraAniadir, datos.iconoAniadir, {55, 50});
    ponerTexto(barraAniadir, datos.textoAniadir, Letra::texto(30).negra().caja(Caja::enPixeles(300, 100)).enUnaLinea(),
               {270, 30});

    pedir(nuevaPeticion<Usuario>(datos.accionListar).serialize(),
          &PantallaAmigosEnemigosListado::recibirListaAmigosEnemigos, {.reenvios = REENVIOS_LISTA});
    return true;
}

void PantallaAmigosEnemigosListado::recibirListaAmigosEnemigos(const Usuario& respuesta) {
    auto& lista = add(engine::make<ListaUsuarios>(540.0F));
    // The answer has a separate list for each type, so this choice must agree with the action that
    // init() asked for. An empty list gives no rows.
    const auto usuarios = sonAmigos() ? respuesta.getListaAmigosEncontrados() : respuesta.getListaEnemigosEncontrados();
    for (const Amigo& usuario : usuarios)
        ponerUsuario(lista.ponerFila(), usuario);
}

void PantallaAmigosEnemigosListado::ponerUsuario(Node& fila, const Amigo& usuario) {
    // The handlers keep a copy of the id alone, because `usuario` belongs to a list that is gone
    // once recibirListaAmigosEnemigos() returns.
    const int id = usuario.idUsuario;
    ponerLiteral(fila, usuario.nombre, ListaUsuarios::letraDeFila(30, ListaUsuarios::CAJA_NOMBRE), {220, 30});
    tocarBt(ponerImagen(fila, "bt_cancel.png", {440, 35}), [this, id] { borrar(id); });
    // Enemies get no statistics button, just the one that deletes.
    if (sonAmigos())
        tocarBt(ponerImagen(fila, "bt_estadisticas.png", {390, 35}), [id] { verEstadisticas(id); });
}

// The user goes under the same member, `idJugador2`, for both lists; the action alone tells
// friends from enemies. The row stays on screen until the scene is replaced half a second later.
void PantallaAmigosEnemigosListado::borrar(int idUsuario) {
    engine::log("borrar el amigo enemigo {}", idUsuario);
    auto peticion = nuevaPeticion<Usuario>(datosDeLista(tipoLista).accionEliminar);
    HacerPeticion::peticion(peticion.set("idJugador2", idUsuario).serialize());
    // Requests are answered in posting order, so the next list already lacks the user.
    after(0.5s, [this] { volverConDelay(); });
}

void PantallaAmigosEnemigosListado::volverConDelay() const {
    cambiarEscena(createScene(tipoLista));
}

} // namespace kwizendor
