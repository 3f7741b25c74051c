/*
 * Runs the popup in which the player picks an opponent, fed by the server's friend list, a user
 * search or the social network. While `capaAmigos_` is set a picker counts as open: a second one
 * is refused and the screen behind takes no touches. A picked row stores its user in `amigoSelec`
 * and closes the popup with a reason. That closing ends in `ocultarAlertaAmigos`, which detaches
 * the popup and hands over to the hooks of the derived screen, so a pick must be stored before the
 * popup is closed.
 */
#include "core/ImagenFB.h"
#include "core/MensajesPlataforma.h"
#include "net/Usuario.h"
#include "screens/lobby/PantallaCreacion.h"
#include "ui/BuscadorUsuarios.h"
#include "ui/Plataforma.h"

namespace kwizendor {
namespace {

ListaUsuarios& ponerListaAmigos(Node& popup, bool hayAmigos) {
    ListaUsuarios& lista = popup.add(engine::make<ListaUsuarios>(640.0F));
    if (!hayAmigos)
        lista.ponerMensaje("error_buscar_amigos");
    return lista;
}

void ponerFotoPerfil(Node& fila, std::string_view idFB) {
    ImagenFB& foto = fila.add(ImagenFB::crear("user.jpg"));
    foto.desplazar = true;
    foto.setAnchor({0, 0}).setPosition(Punto{20, 10});
    foto.cargar(ImagenFB::direccionDe(idFB), true);
}

} // namespace

void PantallaCreacion::mostrarAlertaAmigosNuevaPartida() {
    if (hayPopupAmigos())
        return;
    engine::log("quitarPublicidadFB 9");
    MensajesPlataforma::quitarPublicidadFB();
    // When the request is given up no popup has been opened, so `ocultarAlertaAmigos` will not
    // run. The hook is called here instead, which lets a screen undo what it did before asking,
    // such as moving its name field aside.
    const auto avisar = [this](const ErrorPeticion& error) {
        onOcultarAmigos();
        mostrarAlerta(error.what());
    };
    pedir(nuevaPeticion<Usuario>(Constantes::ACCION_LISTAR_AMIGOS).serialize(),
          &PantallaCreacion::recibirListaAmigosNuevaPartida, {.reenvios = 21, .alRendirse = avisar});
}

void PantallaCreacion::recibirListaAmigosNuevaPartida(const Usuario& respuesta) {
    const std::vector<Amigo> amigos = respuesta.getListaAmigosEncontrados();
    ListaUsuarios& lista = ponerListaAmigos(abrirPopupAmigos("amigos"), !amigos.empty());
    // Each row keeps its own copy of the friend, because `amigos` ends with this method while the
    // rows stay on screen.
    for (std::size_t i = 0; i < amigos.size(); ++i)
        lista.ponerUsuario(amigos[i].nombre, [this, amigo = amigos[i], i] { selectedAmigoNuevaPartida(amigo, i); });
}

void PantallaCreacion::mostrarAlertaBuscarUsuariosNuevaPartida() {
    if (hayPopupAmigos())
        return;
    engine::log("quitarPublicidadFB 14");
    MensajesPlataforma::quitarPublicidadFB();
    PopupAmigos& popup = abrirPopupAmigos("buscar_usu");
    // The condition in `.si` turns false once the popup begins to close, the same test that
    // `selectedAmigoNuevaPartida` makes on a tap.
    const BuscadorUsuarios::Opciones opciones{
        .alElegir = [this](const Amigo& usuario, std::size_t indice) { selectedAmigoNuevaPartida(usuario, indice); },
        .si = [&popup] { return !popup.seCierra(); },
        .anchoCampo = variante_.anchoCampo,
        .animaBoton = true,
        .vaciaAlBuscar = true,
    };
    popup.add(engine::make<BuscadorUsuarios>(*this, opciones));
}

PopupAmigos& PantallaCreacion::abrirPopupAmigos(std::string_view titulo) {
    const auto ocultar = [this](TipoOcultarAlerta cierre) { ocultarAlertaAmigos(cierre); };
    capaAmigos_ = add(engine::make<PopupAmigos>(*this, titulo, ocultar), Velo::Z);
    return *capaAmigos_;
}

// A tap on a second row while the popup is closing is dropped. Otherwise it would replace
// `amigoSelec` before the hook has read the first pick.
void PantallaCreacion::selectedAmigoNuevaPartida(const Amigo& amigo, std::size_t indice) {
    if (capaAmigos_->seCierra())
        return;
    engine::log("select child end index = {}", indice);
    amigoSelec = amigo;
    capaAmigos_->cerrar(OCULTAR_SELEC_AMIGO);
}

void PantallaCreacion::ocultarAlertaAmigos(TipoOcultarAlerta cierre) {
    // The member is emptied before the hooks run, so they already find no picker open and may show
    // alerts or start another one. `onOcultarAmigos` comes first, whatever the reason; a closing
    // without a pick calls nothing more.
    std::exchange(capaAmigos_, nullptr)->detach();
    onOcultarAmigos();
    if (cierre == OCULTAR_SELEC_AMIGO)
        onSelecAmigo();
    else if (cierre == OCULTAR_SELEC_AMIGO_FB)
        onSelecAmigoFB();
}

void PantallaCreacion::recivirLoginFBCompleto(const Usuario& usuario) {
    engine::log("Alertas::recivirLoginFBCompleto");
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_ID_FB, usuario.getTexto("idFB"));
    mostrarAlertaAmigosFBNuevaPartida();
}

void PantallaCreacion::mostrarAlertaAmigosFBNuevaPartida() {
    if (hayPopupAmigos())
        return;
    mostrarCargando();
    engine::log("quitarPublicidadFB 10");
    MensajesPlataforma::quitarPublicidadFB();
    const auto recibir = [this](const engine::Value& respuesta) { recibirListaAmigosFBNuevaPartida(respuesta); };
    llamarPlataforma(*this, {.mensaje = variante_.mensajeAmigosFB,
                             .grupo = "AmigosSelectors",
                             .respuestas = {{MensajesPlataforma::GET_AMIGOS_FB, recibir}}});
}

void PantallaCreacion::recibirListaAmigosFBNuevaPartida(const engine::Value& respuesta) {
    // The waiting sign put up by `mostrarAlertaAmigosFBNuevaPartida` goes before the reply is
    // examined, so that it also disappears on the paths that open no popup.
    ocultarCargando();
    if (respuesta.isNull())
        loginFB();
    if (!respuesta.isMap())
        return;

    const engine::ValueList& amigos = respuesta["amigos"].asList();
    // Friends of the social network never get the row that says there are none.
    ListaUsuarios& lista = ponerListaAmigos(abrirPopupAmigos("amigos"), true);
    for (std::size_t i = 0; i < amigos.size(); ++i) {
        // Only the name and the network's id are known here. `idUsuario` keeps its default until
        // `recibirNombreFB` fills it in.
        const Amigo amigo{.nombre = amigos[i]["name"].asText(), .idFB = amigos[i]["id"].asText()};
        engine::log("amigos value #{}: {} nombre {}, picture {}", i, amigo.idFB, amigo.nombre,
                    amigos[i]["picture"].asText());
        // A name of the social network may be much longer than a player's, so it takes a second line.
        const Letra letra = Letra::texto(26).negra().caja(ListaUsuarios::CAJA_NOMBRE);
        Sprite& fila = lista.ponerUsuario(
            amigo.nombre, [this, amigo] { selectedAmigoFBNuevaPartida(amigo); }, letra);
        ponerFotoPerfil(fila, amigo.idFB);
    }
}

void PantallaCreacion::selectedAmigoFBNuevaPartida(const Amigo& amigo) {
    if (capaAmigos_->seCierra())
        return;
    amigoSelec = amigo;
    capaAmigos_->cerrar(OCULTAR_SELEC_AMIGO_FB);

    // The popup closes without waiting for this lookup of the player behind the network id. It
    // shows no waiting sign and fails silently, in which case `amigoSelec` keeps the name and id
    // taken from the row. The id is bound by value, so it outlives the row.
    auto peticion = nuevaPeticion<Usuario>(Constantes::ACCION_PARTIDA_NOMBREFB);
    peticion.setIdFb(amigo.idFB);
    pedir<Usuario>(peticion.serialize(), std::bind_front(&PantallaCreacion::recibirNombreFB, this, amigo.idFB),
                   {.cargando = Cargando::No, .alRendirse = enSilencio});
}

// The reply may come after another pick, so it counts only if its id is still the selected one. If
// A and then B are picked, a late answer for A finds B's id in `amigoSelec` and is dropped.
void PantallaCreacion::recibirNombreFB(const std::string& idFB, const Usuario& respuesta) {
    if (amigoSelec.idFB == idFB)
        amigoSelec = {respuesta.getInt("idUsuario"), respuesta.getTexto("nombre"), idFB};
}

} // namespace kwizendor
