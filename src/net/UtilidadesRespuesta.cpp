// The response parser. It belongs to `Utilidades`, but needs the beans, so it is defined in this layer.

#include "core/BDLocal.h"
#include "core/Utilidades.h"
#include "engine/Http.h"
#include "engine/Log.h"
#include "net/BaseBean.h"
#include "net/ErrorPeticion.h"

namespace kwizendor {
namespace {

using Causa = ErrorPeticion::Causa;

// Serves twice: as the message to recognise in an answer, and as the key of the translated text
// shown for it.
constexpr const char* TOKEN_CADUCADO = "old_token";

// The result refers into the response, so it must not outlive it. An oversized body gets a cause
// of its own; the other failures, an empty body included, count as no answer.
const std::string& cuerpoDe(const engine::HttpResponse* respuesta) {
    if (!respuesta) {
        engine::log("Error de conexión");
        throw ErrorPeticion(Causa::SinRespuesta);
    }
    if (!respuesta->succeeded) {
        engine::log("response failed");
        engine::log("error buffer: {}", respuesta->error);
        throw ErrorPeticion(respuesta->tooLong ? Causa::Desmedida : Causa::SinRespuesta);
    }
    if (respuesta->body.empty())
        throw ErrorPeticion(Causa::SinRespuesta);
    return respuesta->body;
}

/// False when the body is not a JSON object. A refusal renews the token too.
bool leerCuerpo(const std::string& cuerpo, BaseBean& bean) {
    // Any standard exception in here, also one raised while the token is stored, leaves as
    // `Ilegible`.
    try {
        if (!bean.deserialize(cuerpo))
            return false;
        if (const ValorJson token = bean.miembro("newToken"); token.esTexto())
            BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, token.texto());
        return true;
    } catch (const std::exception&) {
        throw ErrorPeticion(Causa::Ilegible);
    }
}

} // namespace

// `lanzar` decides only about a body that was received: without one, `cuerpoDe` throws even when
// `lanzar` is false.
bool Utilidades::recibirDatos(const engine::HttpResponse* respuesta, BaseBean& bean, bool lanzar) {
    const bool legible = leerCuerpo(cuerpoDe(respuesta), bean);
    if (bean.getCorrecto()) {
        engine::log("retorna true");
        return true;
    }

    engine::log("false");
    if (!lanzar) {
        engine::log("retorna false");
        return false;
    }
    const std::string mensaje = bean.getMensaje();
    if (mensaje == TOKEN_CADUCADO)
        throw ErrorPeticion(Causa::Rechazada, obtenerCadenaIdioma(TOKEN_CADUCADO));
    engine::log("excepcion {}", mensaje);
    // `legible` separates a refusal by the server from a body that was no JSON object.
    throw ErrorPeticion(legible ? Causa::Rechazada : Causa::Ilegible, mensaje);
}

} // namespace kwizendor
