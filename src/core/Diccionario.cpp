/*
 * Chooses one property list by the device's language and looks texts up in it.
 */
#include "core/Diccionario.h"

#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/PropertyList.h"

namespace kwizendor {
namespace {

const char* ficheroDe(engine::Language idioma) {
    switch (idioma) {
    case engine::Language::French:
        return "idiomas/string_fr.plist";
    case engine::Language::German:
        return "idiomas/string_de.plist";
    case engine::Language::Spanish:
        return "idiomas/string_es.plist";
    // Any other language gets the English texts.
    default:
        return "idiomas/string_en.plist";
    }
}

} // namespace

const std::string* Diccionario::buscar(std::string_view clave) {
    // An empty table stands for "not loaded", so a load that yields nothing is repeated at the
    // next lookup.
    if (textos_.empty())
        cargar();
    // The returned pointer leads into the table and holds only until `vaciar`.
    if (const auto entrada = textos_.find(clave); entrada != textos_.end() && !entrada->second.empty())
        return &entrada->second;
    // Calling an unset `std::function` would throw.
    if (alFaltarTexto)
        alFaltarTexto(clave);
    return nullptr;
}

void Diccionario::cargar() {
    try {
        if (const auto ruta = engine::files().find(ficheroDe(engine::device().language())))
            for (const auto& [clave, valor] : engine::readPropertyList(*ruta))
                textos_.emplace(clave, valor.asText());
    } catch (const std::exception&) {
        // The keys show in place of their texts, and the next lookup tries again.
        vaciar();
    }
}

} // namespace kwizendor
