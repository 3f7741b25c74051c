#pragma once

// A player's profile picture from the social network. It stays hidden until a picture has been read from the writable
// folder or downloaded, and nothing retries.

#include "engine/Http.h"
#include "engine/Sprite.h"

namespace kwizendor {

class ImagenFB : public engine::Sprite {
public:
    explicit ImagenFB(std::string_view provisional);
    static engine::Ref<ImagenFB> crear(std::string_view provisional) { return engine::make<ImagenFB>(provisional); }

    /// The address of that player's square picture.
    static std::string direccionDe(std::string_view idFB);

    /// The cache file is named after the first step of the address's path, or after the second when a `tipo` is given.
    /// An address without that step is not loaded.
    void cargar(const std::string& direccion, bool usarCache, std::string_view tipo = {});

    /// The path of the cache file; empty until `cargar`.
    std::string nombreImagen;
    /// Moves a downloaded picture, but not a cached one, a little up and to the right.
    bool desplazar = false;

private:
    void descargar(const std::string& direccion);
    void ponerImagen(const engine::HttpResponse& respuesta);
};

} // namespace kwizendor
