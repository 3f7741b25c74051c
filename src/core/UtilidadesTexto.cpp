/*
 * Trims, splits, reads and formats plain texts. Both number readers share `numeroInicial`, which
 * takes the number at the start of a text and does not fail. The free `split` functions build on
 * `Utilidades::split` and differ from it in how they treat a trailing separator.
 */
#include "core/Utilidades.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <limits>

namespace kwizendor {
namespace {

template <class Entero>
Entero numeroInicial(std::string_view texto) {
    // A text of blanks alone gives npos, which `min` turns into its whole length.
    texto.remove_prefix(std::min(texto.find_first_not_of(" \t\n\v\f\r"), texto.size()));
    // `from_chars` takes a minus but no plus. "+-5" keeps its plus and so reads as 0, not -5.
    if (texto.starts_with('+') && !texto.starts_with("+-"))
        texto.remove_prefix(1);

    Entero valor = 0;
    // Too large a number stops at the limit of the type. A text without a number leaves 0, and
    // "12abc" gives 12.
    if (std::from_chars(texto.data(), texto.data() + texto.size(), valor).ec == std::errc::result_out_of_range)
        return texto.starts_with('-') ? std::numeric_limits<Entero>::min() : std::numeric_limits<Entero>::max();
    return valor;
}

} // namespace

std::string& Utilidades::trim(std::string& texto) {
    texto.erase(0, texto.find_first_not_of(' '));
    // When nothing is left, npos + 1 wraps to 0 and the erase does nothing.
    texto.erase(texto.find_last_not_of(' ') + 1);
    return texto;
}

std::vector<std::string> Utilidades::split(std::string_view texto, std::string_view separador, bool conVacios) {
    // An empty separator would be found at once each time, and the loop would not advance.
    if (separador.empty())
        return {std::string(texto)};

    std::vector<std::string> trozos;
    // `<=` lets a separator at the end give a last empty piece: "a#" gives "a" and "".
    for (std::size_t inicio = 0; inicio <= texto.size();) {
        const auto fin = std::min(texto.find(separador, inicio), texto.size());
        if (conVacios || fin > inicio)
            trozos.emplace_back(texto.substr(inicio, fin - inicio));
        inicio = fin + separador.size();
    }
    return trozos;
}

int Utilidades::aEntero(std::string_view texto) {
    return numeroInicial<int>(texto);
}

std::int64_t Utilidades::aEnteroLargo(std::string_view texto) {
    return numeroInicial<std::int64_t>(texto);
}

std::string Utilidades::formatearNumero(int numero) {
    constexpr std::size_t GRUPO = 3;
    const std::size_t signo = numero < 0 ? 1 : 0;
    auto texto = std::to_string(numero);
    // Counting the sign keeps a dot from following it: -123456 becomes "-123.456".
    for (auto fin = texto.size(); fin > signo + GRUPO; fin -= GRUPO)
        texto.insert(fin - GRUPO, 1, '.');
    return texto;
}

bool Utilidades::isValidEmailAddress(std::string_view correo) {
    const auto arroba = correo.rfind('@');
    const auto punto = correo.rfind('.');
    if (arroba == std::string_view::npos || punto == std::string_view::npos)
        return false;
    return isCharacter(correo.front()) && arroba < punto && !correo.ends_with('.');
}

// Appends to what `trozos` already holds.
std::vector<std::string>& split(std::string_view texto, char separador, std::vector<std::string>& trozos) {
    std::ranges::move(split(texto, separador), std::back_inserter(trozos));
    return trozos;
}

std::vector<std::string> split(std::string_view texto, char separador) {
    auto trozos = Utilidades::split(texto, {&separador, 1}, true);
    // There is at least one piece, as empty ones are kept. Only one is dropped: "a,," gives "a"
    // and "", and an empty text gives none.
    if (trozos.back().empty())
        trozos.pop_back();
    return trozos;
}

} // namespace kwizendor
