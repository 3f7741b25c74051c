#include "core/MensajesPlataforma.h"
#include "core/Utilidades.h"
#include "engine/Files.h"
#include "engine/PropertyList.h"
#include "engine/Random.h"

#include <fmt/chrono.h>

namespace kwizendor {

std::string Utilidades::generateRandomID(int longitud) {
    constexpr std::string_view ALFABETO = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    std::string id;
    for (int i = 0; i < longitud; ++i)
        id += ALFABETO[engine::random().below(static_cast<int>(ALFABETO.size()))];
    return id;
}

std::string Utilidades::getRandomID(int longitud) {
    const auto ruta = getFilePath("gen.txt");
    if (engine::Files::exists(ruta)) {
        const auto guardado = engine::readPropertyList(ruta);
        if (const auto id = guardado.find("id"); id != guardado.end())
            return id->second.asText();
    }
    auto id = generateRandomID(longitud);
    engine::writePropertyList(ruta, {{"id", id}});
    return id;
}

std::string Utilidades::getFilePath(std::string_view nombre) {
    return engine::files().writableFolder() + std::string(nombre);
}

std::string Utilidades::fechaDeHoy() {
    return fmt::format("{:%Y%m%d}", fmt::localtime(std::chrono::system_clock::to_time_t(engine::clock().now())));
}

void Utilidades::trackGoogleAnalytics(std::string_view evento) {
    MensajesPlataforma::trackGoogleAnalytics(evento);
}

} // namespace kwizendor
