#include "ui/Maqueta.h"

#include "core/BDLocal.h"
#include "core/Utilidades.h"

#include <fmt/core.h>

namespace kwizendor {

bool hayTemaClaro() {
    return BDLocal::getBoolForKey(BDLocal::BD_LOCAL_TABLERO_CLARO);
}

std::string conTema(std::string_view imagen) {
    std::string nombre(imagen);
    if (hayTemaClaro())
        nombre.insert(nombre.rfind('.'), "_claro");
    return nombre;
}

std::string conEstado(std::string_view base, bool activo) {
    return fmt::format("{}_{}.png", base, activo ? "on" : "off");
}

Node& ponerCapa(Node& padre, int z) {
    return padre.add(engine::make<Node>(), z);
}

Sprite& ponerImagen(Node& padre, std::string_view imagen, Punto centro, int z) {
    Sprite& sprite = padre.add(engine::make<Sprite>(imagen), z);
    sprite.setPosition(centro);
    return sprite;
}

Label& ponerTexto(Node& padre, std::string_view clave, const Letra& letra, Punto centro, int z) {
    return ponerLiteral(padre, Utilidades::obtenerCadenaIdioma(clave), letra, centro, z);
}

Label& ponerLiteral(Node& padre, std::string texto, const Letra& letra, Punto centro, int z) {
    Label& etiqueta = padre.add(engine::make<Label>(std::move(texto), letra), z);
    etiqueta.setPosition(centro);
    return etiqueta;
}

Sprite& ponerBoton(Node& padre, const Boton& boton, int z) {
    constexpr float MARGENES = 24;
    Sprite& sprite = ponerImagen(padre, boton.imagen, boton.centro, z);
    const Punto medio = Punto::enPixeles(sprite.size().width / 2, sprite.size().height / 2);
    const Letra letra = boton.deTexto ? Letra::texto(boton.tamano) : Letra::titulo(boton.tamano);
    ponerTexto(sprite, boton.clave, letra.sinPasarDe(2 * medio.x - MARGENES), medio.mas(0, boton.subida));
    return sprite;
}

} // namespace kwizendor
