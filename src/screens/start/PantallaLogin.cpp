#include "screens/start/PantallaLogin.h"

#include "net/Usuario.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "screens/start/PantallaEntrada.h"
#include "screens/start/PantallaRecuperarClave.h"

namespace kwizendor {
namespace {

Letra letraDeRotulo() {
    return Letra::texto(30).negra().caja({440, 50});
}

} // namespace

Escena PantallaLogin::createScene() {
    return crearEscena<PantallaLogin>();
}

bool PantallaLogin::init() {
    Alertas::init();
    teclaAtras(irA<PantallaEntrada>(Desde::Izquierda), false);
    ponerMarco({.atras = irA<PantallaEntrada>(Desde::Corte)});

    ponerImagen(*this, "sec_reja_5_jug.png", {240, 485}).setScale({1, 2.1F});
    ponerTexto(*this, "acceder_cuestinos", Letra::texto(30).negra(), {240, 700});
    campoUsuario_ = ponerCampo("login_sin_correo", "usuario", 590, 13, Utilidades::CAMPO_TEXTO);
    campoClave_ = ponerCampo("clave", "clave", 460, 50, Utilidades::CAMPO_CLAVE);
    tocarBt(ponerBoton(*this, {"bt_verde.png", "jugar", Punto{240, 350}.masPixeles(0, 30)}), [this] { entrar(); });

    ponerTexto(*this, "t_recuperar_pass", letraDeRotulo(), Punto{240, 250}.masPixeles(0, 30));
    tocarBt(ponerBoton(*this, {"bt_rojo.png", "recupera", {360, 285}}), irA<PantallaRecuperarClave>(Desde::Corte));
    return true;
}

engine::TextField& PantallaLogin::ponerCampo(std::string_view rotulo, std::string_view pista, float y, int longitud,
                                             int tipo) {
    ponerTexto(*this, rotulo, letraDeRotulo(), Punto{240, y + 20}.masPixeles(0, 30));
    return add(
        Utilidades::campoInput(Utilidades::obtenerCadenaIdioma(pista), Punto{240, y}, Caja{440, 50}, longitud, tipo));
}

void PantallaLogin::entrar() {
    std::string nombre = campoUsuario_->text();
    std::string clave = campoClave_->text();
    if (Utilidades::trim(nombre).empty() || Utilidades::trim(clave).empty()) {
        avisar("error_campos");
        return;
    }

    Usuario peticion;
    peticion.set("nombre", nombre).set("pass", clave).setAccion(Constantes::ACCION_LOGIN);
    pedir(
        peticion.serialize(), &PantallaLogin::recibirLogin,
        {.reenvios = 20, .definitivos = {"error_login"}, .alRendirse = [this](auto& error) { avisar(error.what()); }});
}

void PantallaLogin::recibirLogin(const Usuario& usuario) {
    engine::log("idUsuario {} nombre {} mail {}", usuario.getIdUsuario(), usuario.getTexto("nombre"),
                usuario.getTexto("mail"));
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, usuario.getIdUsuario());
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, usuario.getTexto("nombre"));
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_MAIL_USUARIO, usuario.getTexto("mail"));
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, usuario.getTexto("token"));
    cambiarEscena(PantallaPrincipal::createScene(false));
}

void PantallaLogin::avisar(std::string_view texto) {
    mostrarCampos(false);
    mostrarAlerta(texto);
}

void PantallaLogin::mostrarCampos(bool visibles) {
    campoUsuario_->setVisible(visibles);
    campoClave_->setVisible(visibles);
}

} // namespace kwizendor
