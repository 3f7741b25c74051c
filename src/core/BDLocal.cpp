/*
 * Keeps typed values in the engine's settings as encrypted text. Reads go through leer, which
 * supplies a default for a missing key, and writes go through setStringForKey.
 */
#include "core/BDLocal.h"

#include "core/Utilidades.h"
#include "engine/Settings.h"

namespace kwizendor {
namespace {

std::string leer(std::string_view clave, std::string_view siFalta) {
    // Keys are stored encrypted too, so an entry is found again only if encriptar gives the same
    // result for the same key.
    const auto cifrado = engine::settings().get(Utilidades::encriptar(clave));
    return cifrado ? Utilidades::desencriptar(*cifrado) : std::string(siFalta);
}

bool esCierto(std::string_view texto) {
    // Whatever is neither "false" nor "0" counts as true, so "1" does as well as "true".
    return texto != "false" && texto != "0";
}

} // namespace

std::string BDLocal::getStringForKey(std::string_view clave) {
    return leer(clave, "");
}

void BDLocal::setStringForKey(std::string_view clave, std::string_view valor) {
    engine::settings().set(Utilidades::encriptar(clave), Utilidades::encriptar(valor));
}

bool BDLocal::getBoolForKey(std::string_view clave) {
    return esCierto(leer(clave, "false"));
}

void BDLocal::setBoolForKey(std::string_view clave, bool valor) {
    setStringForKey(clave, valor ? "true" : "false");
}

int BDLocal::getIntForKey(std::string_view clave) {
    // A missing key reads as -1, as it does in getLongForKey.
    return Utilidades::aEntero(leer(clave, "-1"));
}

std::int64_t BDLocal::getLongForKey(std::string_view clave) {
    return Utilidades::aEnteroLargo(leer(clave, "-1"));
}

void BDLocal::setLongForKey(std::string_view clave, std::int64_t valor) {
    setStringForKey(clave, std::to_string(valor));
}

bool BDLocal::mostrarYGuardar(std::string_view clave) {
    if (esCierto(getStringForKey(clave)))
        return false;
    setTrueForKey(clave);
    return true;
}

void BDLocal::actualizarPubliCompleta() {
    // With nothing stored the count reads as -1, so the first call stores 0 and the second 1, the
    // value that a reset stores.
    setIntForKey(BD_LOCAL_MOSTRAR_PUBLICIDAD, obtenerPubliCompleta() + 1);
}

void BDLocal::resetearPubliCompleta() {
    setIntForKey(BD_LOCAL_MOSTRAR_PUBLICIDAD, 1);
}

int BDLocal::obtenerPubliCompleta() {
    return getIntForKey(BD_LOCAL_MOSTRAR_PUBLICIDAD);
}

} // namespace kwizendor
