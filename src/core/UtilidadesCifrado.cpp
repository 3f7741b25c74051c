#include "core/Constantes.h"
#include "core/Utilidades.h"
#include "core/Xxtea.h"
#include "engine/Base64.h"

namespace kwizendor {
namespace {

bool esDigitoBase64(char c) {
    return Utilidades::isCharacter(c) || Utilidades::isNumber(c) || c == '+' || c == '/';
}

/// More forgiving than the engine's decoder: skips foreign characters, stops at the first "=", and drops an incomplete
/// last group that has no padding.
std::string leerBase64(std::string_view texto) {
    constexpr std::size_t DIGITOS_GRUPO = 4;
    constexpr std::size_t BYTES_GRUPO = 3;

    const auto relleno = texto.find('=');
    std::string digitos(texto.substr(0, relleno));
    std::erase_if(digitos, [](char c) { return !esDigitoBase64(c); });

    const auto sueltos = digitos.size() % DIGITOS_GRUPO;
    if (relleno == std::string_view::npos)
        digitos.resize(digitos.size() - sueltos);
    else if (sueltos == 1)
        return {};

    const auto numBytes = digitos.size() * BYTES_GRUPO / DIGITOS_GRUPO;
    while (digitos.size() % DIGITOS_GRUPO != 0)
        digitos += 'A';
    return engine::decodeBase64(digitos).value_or("").substr(0, numBytes);
}

} // namespace

std::string Utilidades::encriptar(std::string_view texto) {
    return engine::encodeBase64(xxtea_encrypt(texto, Constantes::CLAVE_CIFRADO));
}

std::string Utilidades::desencriptar(std::string_view cifrado) {
    const auto texto = xxtea_decrypt(leerBase64(cifrado), Constantes::CLAVE_CIFRADO).value_or("");
    return texto.substr(0, texto.find('\0'));
}

} // namespace kwizendor
