#pragma once

// The round icon of a category, and the tile that says who won it, as the duels and three-in-a-row show them.

#include "ui/Maqueta.h"

namespace kwizendor {

/// What the football questions add to the name of a category's picture or text; empty for any other language.
std::string_view sufijoFutbol(std::string_view idioma);
/// Loads the icons of that question language.
void cargarIconosCategoria(std::string_view idioma);
/// Null, and nothing drawn, for an unknown category.
Sprite* ponerIconoCategoria(Node& padre, int categoria, std::string_view idioma, Punto centro);
/// Green for the player, orange for the opponent.
Sprite& ponerFichaGanador(Node& padre, bool mia, Punto centro);

} // namespace kwizendor
