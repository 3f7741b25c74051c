/*
 * Keeps the JSON object of one message, reads it from a text and writes it out with the request
 * envelope. `deserialize` also records whether the last text could be read, and the accessors for
 * success and message consult that before the members.
 */
#include "net/BaseBean.h"

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "engine/Log.h"
#include "net/ErrorPeticion.h"

namespace kwizendor {

std::string BaseBean::serialize() const {
    return conSobre(json_);
}

bool BaseBean::deserialize(std::string_view texto) {
    std::optional<ObjetoJson> leido = ObjetoJson::leer(texto);
    // A failed read keeps the old members, so this flag is what stops an earlier "correcto" from
    // counting as success.
    ilegible_ = !leido;
    if (leido)
        json_ = std::move(*leido);
    return !ilegible_;
}

bool BaseBean::getCorrecto() const {
    return !ilegible_ && getTexto("correcto") == "true";
}

std::string BaseBean::getMensaje() const {
    return ilegible_ ? ErrorPeticion::ERROR_CONEXION : miembro("mensaje").texto(ErrorPeticion::ERROR_CONEXION);
}

int BaseBean::getIdUsuario() const {
    // A member of any other type counts as absent.
    const ValorJson id = miembro("idUsuario");
    return id.esNumero() || id.esTexto() ? id.entero() : BDLocal::getIntForKey(BDLocal::BD_LOCAL_ID_USUARIO);
}

BaseBean& BaseBean::set(std::string_view nombre, int valor) {
    json_.poner(nombre, valor);
    return *this;
}

BaseBean& BaseBean::set(std::string_view nombre, std::string_view valor) {
    json_.poner(nombre, valor);
    return *this;
}

void BaseBean::agregarIds(std::string_view nombre, std::string_view etiqueta, const std::vector<int>& ids) {
    std::vector<std::string> textos;
    for (const int id : ids) {
        // The size before adding is the index of this identifier.
        engine::log("{} {} {}", etiqueta, textos.size(), id);
        textos.push_back(std::to_string(id));
    }
    json_.agregar(nombre, textos);
}

// Takes its own copy, so the envelope does not end up in the bean, and each call reads the stored
// token again.
std::string BaseBean::conSobre(ObjetoJson peticion) {
    peticion.poner("version", Constantes::VERSION_JUEGO);
    peticion.poner("deviceID", BDLocal::getStringForKey(BDLocal::BD_LOCAL_UID));
    peticion.poner("token", BDLocal::getStringForKey(BDLocal::BD_LOCAL_TOKEN));
    return peticion.escribir();
}

} // namespace kwizendor
