#include "core/ImagenFB.h"

#include "core/Constantes.h"
#include "core/Utilidades.h"
#include "engine/Files.h"
#include "engine/Log.h"

namespace kwizendor {
namespace {

using namespace std::chrono_literals;

constexpr long HTTP_OK = 200;
constexpr engine::Vec2 DESPLAZAMIENTO{25, 25};
/// After the scheme, the empty piece within "//" and the host.
constexpr std::size_t PRIMER_PASO = 3;

/// Empty when the address gives no usable name.
std::string ficheroDeCache(std::string_view direccion, std::size_t paso) {
    const auto trozos = Utilidades::split(direccion, "/", true);
    // A zero byte would cut the extension off, and so could name any file in the folder.
    if (paso >= trozos.size() || trozos[paso].empty() || trozos[paso].find('\0') != std::string::npos)
        return {};
    return Utilidades::getFilePath(trozos[paso] + ".jpg");
}

} // namespace

ImagenFB::ImagenFB(std::string_view provisional) : Sprite(provisional) {
    setVisible(false);
}

std::string ImagenFB::direccionDe(std::string_view idFB) {
    return fmt::format("{}/{}/picture?type=square", Constantes::URL_FOTOS_PERFIL, idFB);
}

void ImagenFB::cargar(const std::string& direccion, bool usarCache, std::string_view tipo) {
    nombreImagen = ficheroDeCache(direccion, tipo.empty() ? PRIMER_PASO : PRIMER_PASO + 1);
    if (nombreImagen.empty())
        return;
    engine::log("nombre imagen = {}", nombreImagen);
    if (!usarCache || !engine::Files::exists(nombreImagen))
        return descargar(direccion);

    engine::log("carga cache");
    if (const auto bytes = engine::Files::read(nombreImagen); bytes && setEncodedPicture(*bytes))
        setVisible(true);
}

void ImagenFB::descargar(const std::string& direccion) {
    // The request holds the sprite, so that the file is written even when the list has closed meanwhile.
    const auto alResponder = [imagen = engine::Ref(this)](const engine::HttpResponse& respuesta) {
        imagen->ponerImagen(respuesta);
    };
    engine::http().sendNow({.url = direccion, .connectTimeout = 10s, .readTimeout = 15s},
                           {engine::Lifetime::forever(), alResponder});
}

void ImagenFB::ponerImagen(const engine::HttpResponse& respuesta) {
    if (!respuesta.succeeded || respuesta.status != HTTP_OK)
        return engine::log("Error al cargar imagen FB {}", respuesta.status);
    if (!setEncodedPicture(respuesta.body))
        return;

    engine::log("guarda imagen = {}", nombreImagen);
    engine::Files::write(nombreImagen, respuesta.body);
    if (desplazar)
        setPosition(position() + DESPLAZAMIENTO);
    setVisible(true);
}

} // namespace kwizendor
