#pragma once

// A look at one value inside a JSON object, and the rules by which beans read it. No reading fails: whatever is missing
// or of another type is "absent", and so is everything looked up inside it. Like a string view, it is valid only while
// its object lives unchanged.

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace kwizendor {

class ValorJson {
public:
    static constexpr int TODOS = std::numeric_limits<int>::max();

    /// An absent value.
    ValorJson() = default;

    /// A member of an object. Of two with the same name, the first counts.
    ValorJson operator[](std::string_view nombre) const;
    /// An element of an array.
    ValorJson operator[](int indice) const;

    /// True also for a JSON null.
    bool existe() const { return nodo_ != nullptr; }
    /// A JSON null, or absent.
    bool esNulo() const;
    bool esVerdadero() const;
    /// A JSON integer that fits in 32 bits.
    bool esNumero() const;
    bool esTexto() const;
    bool esObjeto() const;

    /// Only a JSON integer that fits in 32 bits.
    int numero(int ausente = 0) const;
    /// Only a text, through its leading decimal number; without one it gives 0.
    int textoNumerico(int ausente = 0) const;
    /// Either of the two above.
    int entero(int ausente = 0) const;
    /// As `entero`, with 64 bits.
    std::int64_t largo() const;
    std::string texto(std::string_view ausente = {}) const;

    /// The length of an array; 0 for anything else.
    int cuantos() const;
    /// The first elements of an array, as far as it has them.
    std::vector<ValorJson> elementos(int maximo = TODOS) const;
    /// An element that is not a text keeps its place, as the empty text or as 0.
    std::vector<std::string> textos() const;
    std::vector<int> textosNumericos(int maximo) const;

    /// What `leer` makes of each element that is an object.
    template <class Lector>
    auto objetos(Lector leer) const {
        std::vector<std::invoke_result_t<Lector, ValorJson>> lista;
        for (const ValorJson elemento : elementos())
            if (elemento.esObjeto())
                lista.push_back(leer(elemento));
        return lista;
    }

private:
    friend struct AccesoJson;
    /// Stands for the JSON library's value type, which no header names.
    struct Nodo;

    const Nodo* nodo_ = nullptr;
};

} // namespace kwizendor
