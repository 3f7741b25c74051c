#pragma once

// The game's texts in the device's language. The first lookup loads them, and that language then stays.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace kwizendor {

class Diccionario {
public:
    /// Null for a key that has no text, or an empty one.
    const std::string* buscar(std::string_view clave);
    /// Makes the next lookup choose the language anew.
    void vaciar() { textos_.clear(); }

    /// Told of each lookup that finds no text. Finished texts that are passed as keys arrive here too.
    std::function<void(std::string_view clave)> alFaltarTexto;

private:
    /// Lets a view be looked up without a copy.
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };

    void cargar();

    std::unordered_map<std::string, std::string, Hash, std::equal_to<>> textos_;
};

} // namespace kwizendor
