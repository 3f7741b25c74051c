#include "ui/Chat.h"

#include "core/MensajesPlataforma.h"
#include "net/ComentarioChat.h"
#include "net/HacerPeticion.h"
#include "net/Usuario.h"
#include "ui/Velo.h"

#include <algorithm>

namespace kwizendor {
namespace {

constexpr std::string_view LECTURA = "pedirChat";
constexpr auto ENTRE_LECTURAS = 5s;
constexpr int REENVIOS = 21;
constexpr int LONGITUD_MAXIMA = 100;
/// In design pixels, as are the bubbles' measures.
constexpr float ALTO_CAMPO = 70;
/// Between the box's frame and the window's edges, which would otherwise cut it off in a small window.
constexpr float MARGEN_CAMPO = 10;
/// A message's text box, across the bubbles; each bubble is as large as a text of its lengths needs.
constexpr engine::Size CAJA_TEXTO{440 * escalaX, 180};
/// Above the edit box.
constexpr Caja TAMANO_LISTA{480, 650};

struct Bocadillo {
    int numero;
    std::size_t desdeBytes;
};

constexpr std::array BOCADILLOS{
    Bocadillo{5, 80}, Bocadillo{4, 55}, Bocadillo{3, 30}, Bocadillo{2, 15}, Bocadillo{1, 0},
};

const Bocadillo& bocadilloPara(std::string_view texto) {
    return *std::ranges::find_if(BOCADILLOS, [&](const Bocadillo& b) { return texto.size() >= b.desdeBytes; });
}

void olvidarMensaje(const std::string& peticion) {
    if (BDLocal::getStringForKey(BDLocal::CHAT_LOCAL_DATOS) == peticion)
        BDLocal::setStringForKey(BDLocal::CHAT_LOCAL_DATOS, "");
}

} // namespace

Chat::Chat(Alertas& pantalla, int idAmigo, int idPartida)
    : pantalla_(pantalla), idAmigoChat(idAmigo), idPartidaChat(idPartida) {
    BDLocal::setStringForKey(BDLocal::CHAT_LOCAL_DATOS, "");
    Utilidades::crearFicheroPlist("img_chat.plist");

    if (!esDePartida()) {
        Node& btMolestar = ponerImagen(*this, "chat_molestar.png", {440, 764}).setScale(0.8F);
        pantalla.tocarBtPopup(btMolestar, [this] { mostrarAlertaMeMolesta(); });
    }
    editBoxChat = add(Utilidades::campoInput("", {TAMANO_DISENO.width / 2, (ALTO_CAMPO + MARGEN_CAMPO) / 2},
                                             {TAMANO_DISENO.width - 2 * MARGEN_CAMPO, ALTO_CAMPO - MARGEN_CAMPO},
                                             LONGITUD_MAXIMA, Utilidades::CAMPO_TEXTO));
    editBoxChat->onReturn = [this] { guardarChat(editBoxChat->text()); };
    listaChat = add(engine::make<engine::ListView>(TAMANO_LISTA));
    listaChat->setPosition({0, ALTO_CAMPO});

    pedirChat(Cargando::Durante);
    startTimer(LECTURA, ENTRE_LECTURAS, [this] {
        if (!pantalla_.seCierraPopup())
            pedirChat(Cargando::No);
    });
}

void Chat::pedirChat(Cargando cargando) {
    ComentarioChat peticion;
    peticion.set("consultadoAmigos", consultadoAmigos ? 1 : 0).setIdUsuario(Jugador::id());
    if (esDePartida())
        peticion.set("idPartida", idPartidaChat).setAccion(Constantes::ACCION_MOSTRAR_CHAT_MULTI);
    else
        peticion.set("idAmigo", idAmigoChat).setAccion(Constantes::ACCION_MOSTRAR_CHAT_NUEVO);
    enviar(peticion.serialize(), {.cargando = cargando});
}

void Chat::guardarChat(std::string texto) {
    if (Utilidades::trim(texto).empty())
        return;

    ComentarioChat peticion;
    peticion.setIdUsuario(Jugador::id()).set("texto", texto);
    if (esDePartida())
        peticion.set("idPartida", idPartidaChat).setAccion(Constantes::ACCION_GUARDAR_CHAT_MULTI);
    else
        peticion.set("esMio", 1).set("idAmigo", idAmigoChat).setAccion(Constantes::ACCION_GUARDAR_CHAT_NUEVO);
    enviar(peticion.serialize(),
           {.reenvios = REENVIOS, .cargando = Cargando::No, .guardarEn = BDLocal::CHAT_LOCAL_DATOS});
    editBoxChat->setText("");
}

void Chat::enviar(const std::string& peticion, Envio envio) {
    // The request belongs to the screen, so a message that is under way outlives its chat.
    const engine::Weak<Chat> yo(*this);
    envio.alRendirse = [yo, peticion](const ErrorPeticion&) {
        olvidarMensaje(peticion);
        if (Chat* chat = yo.get())
            chat->anotarRespuesta();
    };
    const auto recibir = [yo](const ComentarioChat& respuesta) {
        if (Chat* chat = yo.get())
            chat->recibirChat(respuesta);
    };
    pantalla_.pedir<ComentarioChat>(peticion, recibir, std::move(envio));
}

void Chat::anotarRespuesta() {
    if (pantalla_.hayCargando)
        pantalla_.ocultarCargando();
    consultadoAmigos = true;
}

void Chat::recibirChat(const ComentarioChat& respuesta) {
    anotarRespuesta();
    if (respuesta.getSomosAmigos() == 0) {
        impedirChat();
        return;
    }

    // The server lists the newest first.
    auto comentarios = respuesta.getListaComentarios();
    std::ranges::reverse(comentarios);
    for (const ComentarioChat& comentario : comentarios) {
        if (!idsMostrados_.insert(comentario.getIdChat()).second)
            continue;
        const bool esMio = esDePartida() ? comentario.getEsMio() != 0 : comentario.getIdUsuario() == Jugador::id();
        ponerChatEnLista(esMio, comentario.getTexto("texto"), comentario.getTexto("jugador"));
    }
}

void Chat::ponerChatEnLista(bool esMio, const std::string& texto, const std::string& jugador) {
    const std::string mostrado = esMio || jugador.empty() ? texto : fmt::format("{}: {}", jugador, texto);
    const auto& [numero, desdeBytes] = bocadilloPara(mostrado);
    const auto fila = Utilidades::createImgDePlist(fmt::format("chat_{}_{}.png", esMio ? "mio" : "otro", numero));

    const Letra letra =
        Letra::texto(30).negra().caja(Caja::enPixeles(CAJA_TEXTO.width, CAJA_TEXTO.height)).aMediaAltura();
    ponerLiteral(*fila, mostrado, esMio ? letra.aLaDerecha() : letra,
                 Punto::enPixeles(TAMANO_DISENO.width / 2, fila->size().height / 2));

    listaChat->append(fila);
    listaChat->scrollToBottom();
}

void Chat::impedirChat() {
    if (!std::exchange(puedeEscribir_, false))
        return;
    stopTimer(LECTURA);
    editBoxChat->setVisible(false);
    ponerImagen(*this, "chat_aviso.png", CENTRO);
    ponerTexto(*this, "amigos_para_chat",
               Letra::texto(32).negra().caja(Caja::enPixeles(440, 180)).centrada().aMediaAltura(), CENTRO);
}

void Chat::mostrarAlertaMeMolesta() {
    MensajesPlataforma::quitarPublicidadFB();
    editBoxChat->setVisible(false);

    Node& capa = add(engine::make<Velo>(230), Velo::Z);
    pantalla_.hayPopupMeMolesta = true;
    const auto cerrar = [this, &capa] {
        pantalla_.hayPopupMeMolesta = false;
        editBoxChat->setVisible(puedeEscribir_);
        capa.detach();
    };
    const auto aceptar = [this, cerrar] {
        cerrar();
        denunciar();
    };
    const auto botones = ponerConfirmacion(capa, "me_molesta", "alerta_nuevo_enemigo.png");
    pantalla_.tocarBtPopup(botones.aceptar, aceptar);
    pantalla_.tocarBtPopup(botones.cancelar, cerrar);
    capa.onBackKey(cerrar);
}

void Chat::denunciar() const {
    auto peticion = nuevaPeticion<Usuario>(Constantes::ACCION_ME_MOLESTA);
    HacerPeticion::peticion(peticion.set("idJugador2", idAmigoChat).serialize());
}

} // namespace kwizendor
