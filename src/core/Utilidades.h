#pragma once

// The helpers that every screen shares. Their definitions are split by topic, in Utilidades*.cpp.

#include "engine/Clock.h"
#include "engine/Geometry.h"
#include "engine/Ref.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Node;
class Sprite;
class TextField;
struct HttpResponse;
} // namespace engine

namespace kwizendor {

class BaseBean;
class Diccionario;

class Utilidades {
public:
    // The cipher of the local store. It is deterministic, so that an enciphered key finds its entry.

    static std::string encriptar(std::string_view texto);
    /// Empty for a text that does not decipher.
    static std::string desencriptar(std::string_view cifrado);

    // Texts in the device's language.

    static Diccionario diccionario;
    /// A key without a text comes back unchanged, so a finished text may be passed too.
    static std::string obtenerCadenaIdioma(std::string_view clave);
    /// The arguments fill the text's "%s" in order, and "%%" gives "%".
    static std::string obtenerCadenaIdioma(std::string_view clave, std::string_view argumento);
    static std::string obtenerCadenaIdioma(std::string_view clave, std::string_view primero, std::string_view segundo);
    /// A remaining time in words, such as "2 days and 1 hour".
    static std::string ponerFecha(int dias, int horas, int minutos);

    // Plain texts.

    /// Removes the blanks (0x20 only) at both ends.
    static std::string& trim(std::string& texto);
    static std::vector<std::string> split(std::string_view texto, std::string_view separador, bool conVacios);
    /// The number that the text starts with, after any white space; 0 without one, the nearest limit when out of range.
    static int aEntero(std::string_view texto);
    static std::int64_t aEnteroLargo(std::string_view texto);
    /// 1234567 gives "1.234.567".
    static std::string formatearNumero(int numero);
    static bool isValidEmailAddress(std::string_view correo);
    static bool isValidEmailAddress(const char* correo) {
        return correo && isValidEmailAddress(std::string_view(correo));
    }
    static bool isCharacter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
    static bool isNumber(char c) { return c >= '0' && c <= '9'; }

    // The device.

    /// Letters and digits. Not for secrets.
    static std::string generateRandomID(int longitud);
    /// The identifier kept in the writable folder, made on first use.
    static std::string getRandomID(int longitud);
    /// The path of that file in the writable folder.
    static std::string getFilePath(std::string_view nombre);
    /// The local date, as "%Y%m%d".
    static std::string fechaDeHoy();
    static void trackGoogleAnalytics(std::string_view evento);

    // Play limits.

    static constexpr int CANCELAR_PERMITIDO = 0;
    static constexpr int CANCELAR_CON_AVISO = 1;
    static constexpr int CANCELAR_PROHIBIDO = 2;
    /// One of the three above, by the number of games cancelled today. The caller raises that count.
    static int puedoCancelarPartida();
    /// Whether the player has more than `limite` games against that opponent.
    static bool demasiadasPartidasMismo(std::string_view nombre, int limite);

    // The server and its notifications.

    /// Reads an answer into the bean; true when the server accepted the request. A failed transfer throws, and so does
    /// a refusal unless `lanzar` is off. Defined in net/.
    static bool recibirDatos(const engine::HttpResponse* respuesta, BaseBean& bean, bool lanzar = true);
    /// Opens the screen that a notification names, or else the main screen. See `PantallasNotificacion`.
    static void irPantallaNotificacion(std::string_view pantalla, const std::string& idPartida, int tReal,
                                       const std::string& idTorneo);

    // Sprites, animations and text fields.

    static void crearFicheroPlist(std::string_view hoja);
    /// The frame of that name in a loaded sheet, or else the picture file.
    static engine::Ref<engine::Sprite> createImgDePlist(std::string_view nombre);
    /// `tipo` is 1 for the player's token and 2 for an opponent's. A square that is not on the board counts as 1.
    static engine::Ref<engine::Sprite> createFichaDePlist(int tipo, int casilla);
    /// The bounce of a touched button.
    static void animacionBoton(engine::Node& boton);
    /// Adds a sprite that shows the frames "`nombre`_1.png" onwards once, and then removes itself.
    static engine::Ref<engine::Sprite> mostrarAnimacion(engine::Node& capa, std::string_view nombre,
                                                        engine::Vec2 posicion, int numCuadros,
                                                        engine::Seconds porCuadro, int z);
    /// The same, repeated until the caller removes the sprite.
    static engine::Ref<engine::Sprite> mostrarAnimacionInfinita(engine::Node& capa, std::string_view nombre,
                                                                engine::Vec2 posicion, int numCuadros,
                                                                engine::Seconds porCuadro, int z);
    /// A hook for a rocket effect; it shows nothing.
    static void cohete(engine::Node& /*capa*/, engine::Vec2 /*desde*/, engine::Vec2 /*hasta*/) {}

    static constexpr int CAMPO_TEXTO = 0;
    static constexpr int CAMPO_CLAVE = 1;
    /// Asks for an e-mail keyboard, which on a desktop is the ordinary one.
    static constexpr int CAMPO_CORREO = 2;
    /// The game's standard text field, for the caller to add. `tipo` is one of the three above.
    static engine::Ref<engine::TextField> campoInput(std::string_view pista, engine::Vec2 posicion, engine::Size tamano,
                                                     int longitudMaxima, int tipo);
};

/// Appends the pieces as a line reader finds them: a separator at the very end adds no empty piece.
std::vector<std::string>& split(std::string_view texto, char separador, std::vector<std::string>& trozos);
std::vector<std::string> split(std::string_view texto, char separador);

} // namespace kwizendor
