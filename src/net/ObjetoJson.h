#pragma once

// One JSON object, owned and copied as a value: the document behind every bean.

#include "net/ValorJson.h"

#include <memory>
#include <optional>
#include <variant>

namespace kwizendor {

class ObjetoJson {
public:
    using Dato = std::variant<std::int64_t, std::string_view, std::vector<std::string>>;

    ObjetoJson();
    /// A copy of the value; empty when that is not an object.
    explicit ObjetoJson(ValorJson valor);
    ObjetoJson(const ObjetoJson& otro);
    ObjetoJson(ObjetoJson&& otro) noexcept;
    ObjetoJson& operator=(ObjetoJson otro) noexcept;
    ~ObjetoJson();

    /// Nothing for a text that is not JSON, is not an object, or nests deeper than any real message.
    static std::optional<ObjetoJson> leer(std::string_view texto);
    /// Compact JSON, with the members in their order.
    std::string escribir() const;

    ValorJson raiz() const;

    /// Adds the member at the end, in place of any of that name.
    void poner(std::string_view nombre, const Dato& dato);
    /// Adds the member at the end, even when the name is taken.
    void agregar(std::string_view nombre, const Dato& dato);
    /// Appends a copy of the element to the array of that name, which is made if need be.
    void anexar(std::string_view nombre, ValorJson elemento);
    /// Removes every member of that name.
    void quitar(std::string_view nombre);
    /// The same, also inside nested objects and arrays.
    void quitarEnProfundidad(std::string_view nombre);

private:
    struct Documento;
    Documento& documento();

    /// Null stands for the empty object.
    std::unique_ptr<Documento> documento_;
};

} // namespace kwizendor
