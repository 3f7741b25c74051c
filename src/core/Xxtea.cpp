/*
 * Encrypts and decrypts byte strings by turning them into 32-bit words, mixing each word with its
 * neighbours, and turning them back. `cifrar` and `descifrar` work in place and must mirror each
 * other exactly. The two string functions add and check the length word, while `cifrarBloqueXxtea`
 * leaves it out.
 */
#include "core/Xxtea.h"

#include <cstdint>
#include <vector>

namespace kwizendor {
namespace {

using Palabra = std::uint32_t;
using Palabras = std::vector<Palabra>;

constexpr Palabra DELTA = 0x9E3779B9;
constexpr std::size_t BYTES_PALABRA = sizeof(Palabra);
constexpr std::size_t PALABRAS_CLAVE = 4;

std::size_t palabrasPara(std::size_t bytes) {
    // Rounds up: 5 bytes need 2 words.
    return (bytes + BYTES_PALABRA - 1) / BYTES_PALABRA;
}

Palabras empaquetar(std::string_view bytes, std::size_t numPalabras) {
    Palabras palabras(numPalabras);
    bytes = bytes.substr(0, numPalabras * BYTES_PALABRA);
    // Bytes that are missing stay 0. Without the unsigned cast, a byte from 0x80 on could be
    // sign-extended over the higher bytes of its word.
    for (std::size_t i = 0; i < bytes.size(); ++i)
        palabras[i / BYTES_PALABRA] |= Palabra{static_cast<unsigned char>(bytes[i])} << (8 * (i % BYTES_PALABRA));
    return palabras;
}

// `numBytes` must not exceed four times the number of words.
std::string desempaquetar(const Palabras& palabras, std::size_t numBytes) {
    std::string bytes(numBytes, '\0');
    for (std::size_t i = 0; i < numBytes; ++i)
        bytes[i] = static_cast<char>(palabras[i / BYTES_PALABRA] >> (8 * (i % BYTES_PALABRA)));
    return bytes;
}

Palabra numCiclos(const Palabras& bloque) {
    // Short blocks get more cycles: 2 words take 32, and more than 52 words take 6.
    return static_cast<Palabra>(6 + 52 / bloque.size());
}

/// What one cycle adds to word `p`, made from its two neighbours in the ring of words.
Palabra mezcla(const Palabras& bloque, std::size_t p, Palabra suma, const Palabras& clave) {
    const Palabra z = p == 0 ? bloque.back() : bloque[p - 1];
    const Palabra y = p + 1 == bloque.size() ? bloque.front() : bloque[p + 1];
    const Palabra k = clave[(p ^ (suma >> 2)) % PALABRAS_CLAVE];
    return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((suma ^ y) + (k ^ z));
}

void cifrar(Palabras& bloque, const Palabras& clave) {
    // The order matters: word `p` is mixed with a previous word already changed in this cycle and,
    // except for the last, a next word not yet changed.
    for (Palabra ciclo = 1; ciclo <= numCiclos(bloque); ++ciclo)
        for (std::size_t p = 0; p < bloque.size(); ++p)
            bloque[p] += mezcla(bloque, p, ciclo * DELTA, clave);
}

void descifrar(Palabras& bloque, const Palabras& clave) {
    // Cycles and words run backwards, so that `mezcla` sees the same neighbours as when encrypting
    // and the subtraction undoes the addition.
    for (Palabra ciclo = numCiclos(bloque); ciclo > 0; --ciclo)
        for (std::size_t p = bloque.size(); p-- > 0;)
            bloque[p] -= mezcla(bloque, p, ciclo * DELTA, clave);
}

} // namespace

void cifrarBloqueXxtea(Palabras& palabras, std::string_view clave) {
    if (palabras.size() >= 2)
        cifrar(palabras, empaquetar(clave, PALABRAS_CLAVE));
}

std::string xxtea_encrypt(std::string_view datos, std::string_view clave) {
    if (datos.empty())
        return {};
    // The extra word holds the length: 5 bytes become 3 words, so 12 bytes come out.
    auto bloque = empaquetar(datos, palabrasPara(datos.size()) + 1);
    bloque.back() = static_cast<Palabra>(datos.size());
    cifrar(bloque, empaquetar(clave, PALABRAS_CLAVE));
    return desempaquetar(bloque, bloque.size() * BYTES_PALABRA);
}

std::optional<std::string> xxtea_decrypt(std::string_view datos, std::string_view clave) {
    auto bloque = empaquetar(datos, palabrasPara(datos.size()));
    if (bloque.size() < 2)
        return std::nullopt;
    descifrar(bloque, empaquetar(clave, PALABRAS_CLAVE));
    const std::size_t longitud = bloque.back();
    // Three words accept lengths from 5 to 8 only. This also keeps `desempaquetar` within the
    // block.
    if (palabrasPara(longitud) + 1 != bloque.size())
        return std::nullopt;
    return desempaquetar(bloque, longitud);
}

} // namespace kwizendor
