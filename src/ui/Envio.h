#pragma once

// How a screen's request is sent and what becomes of its failures; see `Alertas::pedir`. Every request owns its text
// and its counter, and is posted again at once, byte for byte, after a failure or a refusal, as often as `reenvios`
// allows: never, unless it is given. An answer over the size limit is final, and the player waits under the overlay for
// 90 s at most, whatever the count allows.

#include "engine/Log.h"
#include "net/ErrorPeticion.h"

#include <functional>
#include <string>
#include <vector>

namespace kwizendor {

enum class Cargando {
    /// The loading overlay is left alone.
    No,
    /// Shown from the first post to the last answer, and hidden before that answer is handled.
    Durante,
    /// Shown, and left for the handlers to hide.
    SinQuitar
};

struct Envio {
    /// How often the request is posted again: one less than its attempts.
    int reenvios = 0;
    Cargando cargando = Cargando::Durante;
    /// A key of the local store that holds the text until the server accepts it. A success clears the key even after
    /// the screen has gone, unless a newer text has taken its place; a failure never does.
    std::string guardarEn;
    /// Failure texts that another attempt cannot change.
    std::vector<std::string> definitivos;
    /// Every failure text but "ERROR_CONEXION" is such a one.
    bool soloSinConexion = false;
    /// A member of the screen that counts resends in place of the request's own counter.
    int* contador = nullptr;
    /// Runs before each resend, for a log line.
    std::function<void(const ErrorPeticion&)> alReenviar;
    /// Runs after the last failure. Left empty, the failure's text is shown in an alert.
    std::function<void(const ErrorPeticion&)> alRendirse;
    /// A resend posts what `guardarEn` holds by then, which a newer text may have replaced, and goes out without the
    /// loading overlay.
    bool reenviarLoGuardado = false;
    /// Asked before each resend; when it has sent something else in its place, it says so and the text is not posted
    /// again.
    std::function<bool()> tomarReenvio;
    /// Runs as each answer arrives, before it is read. When it says no, the answer is dropped unread: nothing is
    /// posted again, and a stored text stays.
    std::function<bool()> alLlegar;
};

/// For `Envio::alReenviar`: the usual log line.
inline void anotarReenvio(const ErrorPeticion& /*error*/) {
    engine::log("SE REENVIA!!!!!");
}

/// For `Envio::alRendirse`: the request is given up without a word.
inline void enSilencio(const ErrorPeticion& /*error*/) {}

} // namespace kwizendor
