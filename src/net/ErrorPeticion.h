#pragma once

// The failure of a server request. `what()` is a text key or a finished text, fit for an alert.

#include <stdexcept>
#include <string>

namespace kwizendor {

class ErrorPeticion : public std::runtime_error {
public:
    static constexpr const char* ERROR_CONEXION = "ERROR_CONEXION";

    enum class Causa { SinRespuesta, Desmedida, Ilegible, Rechazada };

    explicit ErrorPeticion(Causa causa, const std::string& texto = ERROR_CONEXION)
        : std::runtime_error(texto), causa_(causa) {}

    /// The transfer failed or the body was empty: the server may or may not have acted.
    bool sinRespuesta() const { return causa_ == Causa::SinRespuesta; }
    /// The answer ran past the size limit, and another attempt would only fetch it again.
    bool desmedida() const { return causa_ == Causa::Desmedida; }
    /// The server understood and said no. An answer that could not be read is neither this nor the above.
    bool rechazada() const { return causa_ == Causa::Rechazada; }

private:
    Causa causa_;
};

} // namespace kwizendor
