#include "ui/BuscadorUsuarios.h"

#include "core/MensajesPlataforma.h"
#include "net/Usuario.h"
#include "ui/Alertas.h"

namespace kwizendor {
namespace {

constexpr std::size_t BYTES_MINIMOS = 3;
constexpr int CARACTERES_MAXIMOS = 50;
/// By its path, because a sprite sheet has a frame of the same name that shows a ticked option.
constexpr const char* IMAGEN_BUSCAR = "img/bt_buscar_on.png";

} // namespace

BuscadorUsuarios::BuscadorUsuarios(Alertas& pantalla, Opciones opciones)
    : pantalla_(pantalla), opciones_(std::move(opciones)) {
    Sprite& barra = ponerImagen(*this, "sec_reja.png", {240, 680});
    campo_ = barra.add(Utilidades::campoInput(Utilidades::obtenerCadenaIdioma("buscar_usu"), Punto{200, 50},
                                              {opciones_.anchoCampo, 80}, CARACTERES_MAXIMOS, Utilidades::CAMPO_TEXTO));
    alTocar(ponerImagen(barra, IMAGEN_BUSCAR, {420, 50}), [this] { buscar(); },
            {.anima = opciones_.animaBoton, .si = [this] { return estaActivo(); }});
    lista_ = add(engine::make<ListaUsuarios>(540.0F));
}

bool BuscadorUsuarios::estaActivo() const {
    // The backdrops of the popups and of the loading overlay keep touches and keys from the search.
    return !opciones_.si || opciones_.si();
}

void BuscadorUsuarios::buscar() {
    std::string nombre = campo_->text();
    if (Utilidades::trim(nombre).size() < BYTES_MINIMOS) {
        if (opciones_.alSerCorto)
            opciones_.alSerCorto();
        return;
    }

    if (opciones_.vaciaAlBuscar)
        lista_->clear();
    auto peticion = nuevaPeticion<Usuario>(Constantes::ACCION_BUSCAR_POSIBLES_AMIGOS);
    peticion.set("nombre", nombre);
    const Ref<BuscadorUsuarios> yo = this;
    pantalla_.pedir<Usuario>(peticion.serialize(),
                             [yo](const Usuario& respuesta) { yo->mostrarUsuariosBuscados(respuesta); },
                             {.alRendirse = [yo](const ErrorPeticion&) { yo->mostrarFallo(); }});
}

void BuscadorUsuarios::mostrarUsuariosBuscados(const Usuario& respuesta) {
    prepararLista();
    const std::vector<Amigo> usuarios = respuesta.getListaUsuariosEncontrados();
    for (std::size_t i = 0; i < usuarios.size(); ++i) {
        const auto alElegir = [this, usuario = usuarios[i], i] {
            if (estaActivo())
                opciones_.alElegir(usuario, i);
        };
        // A found name's box is on the grid, unlike a friend's.
        lista_->ponerUsuario(usuarios[i].nombre, alElegir, ListaUsuarios::letraDeFila(30, {300, 60}));
    }
}

void BuscadorUsuarios::mostrarFallo() {
    prepararLista();
    lista_->ponerMensaje("error_buscar_usuario", opciones_.tamanoFallo);
}

void BuscadorUsuarios::prepararLista() {
    engine::log("quitarPublicidadFB {}", opciones_.numeroRegistro);
    MensajesPlataforma::quitarPublicidadFB();
    lista_->clear();
}

} // namespace kwizendor
