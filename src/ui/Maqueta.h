#pragma once

// Layout: screens are written on a grid of 480 × 800 with its origin at the bottom left, and drawn at 720 × 1280.
// These helpers place pictures, labels and captioned buttons on that grid.

#include "engine/Label.h"
#include "engine/Sprite.h"

namespace kwizendor {

using namespace std::chrono_literals;
namespace act = engine::act;
using engine::Label;
using engine::Node;
using engine::Ref;
using engine::Sprite;

inline constexpr engine::Size TAMANO_DISENO{720, 1280};
inline constexpr float escalaX = 1.5F;
inline constexpr float escalaY = 1.6F;
/// Subtracted from every nominal label size.
inline constexpr int ajusteFuente = -10;
/// The system font.
inline constexpr const char* fuenteTexto = "";
inline constexpr const char* fuenteTitulo = "Arial MT Black.ttf";

/// A point of the grid; it converts to design pixels.
struct Punto {
    float x = 0;
    float y = 0;

    static constexpr Punto enPixeles(float x, float y) { return {x / escalaX, y / escalaY}; }
    constexpr Punto mas(float dx, float dy) const { return {x + dx, y + dy}; }
    constexpr Punto masPixeles(float dx, float dy) const { return mas(dx / escalaX, dy / escalaY); }
    constexpr operator engine::Vec2() const { return {x * escalaX, y * escalaY}; }
};

/// A size on the grid; it converts to design pixels.
struct Caja {
    float ancho = 0;
    float alto = 0;

    static constexpr Caja enPixeles(float ancho, float alto) { return {ancho / escalaX, alto / escalaY}; }
    constexpr operator engine::Size() const { return {ancho * escalaX, alto * escalaY}; }
};

inline constexpr Punto CENTRO{240, 400};

// The colours that labels are named by.
inline constexpr engine::Color NARANJA{255, 127, 0};
inline constexpr engine::Color VERDE{0, 255, 0};
inline constexpr engine::Color ROJO{255, 0, 0};
// The paper of the rows carries black text, and no ground that black reads on holds pure orange or red as well: on it
// they are the darkest of each that still reads as itself, and green goes with them.
inline constexpr engine::Color NARANJA_EN_PAPEL{200, 88, 0};
inline constexpr engine::Color VERDE_EN_PAPEL{24, 128, 72};
inline constexpr engine::Color ROJO_EN_PAPEL{207, 47, 58};

/// A label's style, built up from white, unboxed text: `Letra::texto(30).negra().caja({420, 300}).centrada()`.
class Letra {
public:
    static Letra texto(int tamanoNominal) { return {fuenteTexto, tamanoNominal}; }
    static Letra titulo(int tamanoNominal) { return {fuenteTitulo, tamanoNominal}; }

    Letra color(engine::Color color) const { return con(&engine::TextStyle::color, color); }
    Letra negra() const { return color(engine::BLACK); }
    /// The text starts at the box's top left unless told otherwise.
    Letra caja(Caja caja) const { return con(&engine::TextStyle::box, engine::Size(caja)); }
    Letra centrada() const { return con(&engine::TextStyle::hAlign, engine::HAlign::Centre); }
    Letra aLaDerecha() const { return con(&engine::TextStyle::hAlign, engine::HAlign::Right); }
    Letra aMediaAltura() const { return con(&engine::TextStyle::vAlign, engine::VAlign::Centre); }
    Letra conSombra() const { return con(&engine::TextStyle::shadow, engine::Vec2{2, -2}); }
    /// Shrinks to its box's width instead of wrapping.
    Letra enUnaLinea() const { return con(&engine::TextStyle::singleLine, true); }
    /// One centred line, shrunk when it is wider than `ancho`: for an unboxed label whose text may be long.
    Letra sinPasarDe(float ancho) const { return caja({ancho, 0}).centrada().enUnaLinea(); }

    /// The box of 450 × 80 design pixels that a row's text fills from its top left.
    Letra cajaDeFila() const { return caja(Caja::enPixeles(450, 80)); }

    operator const engine::TextStyle&() const { return estilo_; }

private:
    Letra(const char* fuente, int tamanoNominal)
        : estilo_{.font = fuente, .size = static_cast<float>(tamanoNominal - ajusteFuente)} {}

    template <class T>
    Letra con(T engine::TextStyle::*propiedad, T valor) const {
        Letra otra = *this;
        otra.estilo_.*propiedad = valor;
        return otra;
    }

    engine::TextStyle estilo_;
};

bool hayTemaClaro();
/// "fondo.jpg" becomes "fondo_claro.jpg" in the light theme.
std::string conTema(std::string_view imagen);
/// "bt_check" becomes "bt_check_on.png" or "bt_check_off.png".
std::string conEstado(std::string_view base, bool activo);

/// An empty layer at the parent's origin.
Node& ponerCapa(Node& padre, int z = 0);
Sprite& ponerImagen(Node& padre, std::string_view imagen, Punto centro, int z = 0);
/// Shows the dictionary's text for `clave`.
Label& ponerTexto(Node& padre, std::string_view clave, const Letra& letra, Punto centro, int z = 0);
/// Shows a text as it stands: a name, a number, a question.
Label& ponerLiteral(Node& padre, std::string texto, const Letra& letra, Punto centro, int z = 0);

/// A picture with a caption, which shrinks to fit it and hides, moves and bounces with it.
struct Boton {
    std::string_view imagen;
    std::string_view clave;
    Punto centro;
    /// Nominal.
    int tamano = 30;
    /// Of the caption above the centre, in grid units. This much centres it on the face, above the darker edge.
    float subida = 2;
    /// The caption in the text font rather than the title font.
    bool deTexto = false;
};
Sprite& ponerBoton(Node& padre, const Boton& boton, int z = 0);

} // namespace kwizendor
