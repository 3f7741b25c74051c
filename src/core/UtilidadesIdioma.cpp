/*
 * Finds texts by key in the shared dictionary, fills their gaps with arguments, and words a
 * duration out of them. A key without a text stands in for itself. The duration is built from the
 * top down: `ponerFecha` picks the largest unit, and `cantidad` and `yAdemas` fetch each word
 * through the same lookup.
 */
#include "core/Diccionario.h"
#include "core/Utilidades.h"

#include <fmt/core.h>

namespace kwizendor {
namespace {

/// From this many days on, the hours are left out.
constexpr int DIAS_SIN_HORAS = 4;

/// Only "%s" and "%%" mean anything, so that no translation can reach past the arguments.
std::string rellenar(std::string_view clave, std::initializer_list<std::string_view> argumentos) {
    const auto* texto = Utilidades::diccionario.buscar(clave);
    if (!texto)
        return std::string(clave);

    std::string resultado;
    const auto* siguiente = argumentos.begin();
    for (std::string_view resto = *texto; !resto.empty();) {
        // Once the arguments run out, "%s" is copied as it stands: "%s - %s" with only "Ana" gives
        // "Ana - %s". Arguments go straight to the result and are not scanned for gaps.
        const bool esHueco = resto.starts_with("%s") && siguiente != argumentos.end();
        resultado += esHueco ? *siguiente++ : resto.substr(0, 1);
        // Both signs of "%%" are skipped after copying one, so "%%s" gives a literal "%s" and uses
        // up no argument.
        resto.remove_prefix(esHueco || resto.starts_with("%%") ? 2 : 1);
    }
    return resultado;
}

struct Unidad {
    // Dictionary keys, not the words shown.
    const char* singular;
    const char* plural;
};

constexpr Unidad DIA{"dia", "dias"};
constexpr Unidad HORA{"hora", "horas"};
constexpr Unidad MINUTO{"minuto", "minutos"};

std::string cantidad(int numero, Unidad unidad) {
    return fmt::format("{} {}", numero, Utilidades::obtenerCadenaIdioma(numero == 1 ? unidad.singular : unidad.plural));
}

/// " and 3 hours"; nothing for none.
std::string yAdemas(int numero, Unidad unidad) {
    if (numero <= 0)
        return {};
    return fmt::format(" {} {}", Utilidades::obtenerCadenaIdioma("y"), cantidad(numero, unidad));
}

} // namespace

Diccionario Utilidades::diccionario;

std::string Utilidades::obtenerCadenaIdioma(std::string_view clave) {
    const auto* texto = diccionario.buscar(clave);
    return texto ? *texto : std::string(clave);
}

std::string Utilidades::obtenerCadenaIdioma(std::string_view clave, std::string_view argumento) {
    return rellenar(clave, {argumento});
}

std::string Utilidades::obtenerCadenaIdioma(std::string_view clave, std::string_view primero,
                                            std::string_view segundo) {
    return rellenar(clave, {primero, segundo});
}

// Only the two largest units appear: 2 days, 3 hours and 40 minutes loses the minutes. Nothing is
// carried over, so 30 hours with 0 days stays 30 hours.
std::string Utilidades::ponerFecha(int dias, int horas, int minutos) {
    if (dias >= DIAS_SIN_HORAS)
        return cantidad(dias, DIA);
    if (dias > 0)
        return cantidad(dias, DIA) + yAdemas(horas, HORA);
    // Testing for exactly 0 sends negative days to the last text, whatever the hours say.
    if (dias == 0 && horas > 0)
        return cantidad(horas, HORA) + yAdemas(minutos, MINUTO);
    if (dias == 0 && minutos > 0)
        return cantidad(minutos, MINUTO) + (minutos > 1 ? " " : "");
    return obtenerCadenaIdioma("menos_de_un_minuto");
}

} // namespace kwizendor
