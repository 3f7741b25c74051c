#pragma once

// One message to or from the game server: a JSON object with the request or the response envelope. Beans are plain
// values, and what their accessors return outlives them. Each subclass names the members of its own messages.

#include "net/ObjetoJson.h"

namespace kwizendor {

class BaseBean {
public:
    BaseBean() = default;
    BaseBean(const BaseBean&) = default;
    BaseBean(BaseBean&&) = default;
    BaseBean& operator=(const BaseBean&) = default;
    BaseBean& operator=(BaseBean&&) = default;
    virtual ~BaseBean() = default;

    /// The request text: the members in the order they were set, then "version", "deviceID" and "token".
    virtual std::string serialize() const;
    /// False, with the members left as they were, when the text is not a JSON object. The text may come from anyone,
    /// so nothing of it is stored: only `Utilidades::recibirDatos` renews the token.
    virtual bool deserialize(std::string_view texto);

    bool getCorrecto() const;
    /// Why the server refused: a text key or a finished text. "ERROR_CONEXION" when it did not say.
    std::string getMensaje() const;
    /// The signed-in player's when the message names nobody.
    int getIdUsuario() const;

    BaseBean& setAccion(std::string_view accion) { return set("accion", accion); }
    BaseBean& setIdUsuario(int idUsuario) { return set("idUsuario", idUsuario); }
    BaseBean& setIdFb(std::string_view idFb) { return set("idFB", idFb); }

    /// Sets any member, in place of an earlier one of that name.
    BaseBean& set(std::string_view nombre, int valor);
    BaseBean& set(std::string_view nombre, std::string_view valor);

    /// Any member, as a number or a numeric text; 0 when absent.
    int getInt(std::string_view nombre) const { return miembro(nombre).entero(); }
    /// Any member, as a text; empty when absent.
    std::string getTexto(std::string_view nombre) const { return miembro(nombre).texto(); }
    /// Any member, for the other readings. Valid while this bean lives unchanged.
    ValorJson miembro(std::string_view nombre) const { return json_.raiz()[nombre]; }

protected:
    const ObjetoJson& json() const { return json_; }
    ObjetoJson& json() { return json_; }

    /// Adds user identifiers as an array of texts, and logs each under the label.
    void agregarIds(std::string_view nombre, std::string_view etiqueta, const std::vector<int>& ids);
    /// The text of the object with the request envelope added.
    static std::string conSobre(ObjetoJson peticion);

    /// A bean holding a copy of the object; an empty one for any other value.
    template <class Bean>
    static Bean copiar(ValorJson objeto) {
        Bean bean;
        bean.json_ = ObjetoJson(objeto);
        return bean;
    }

    /// The same, but nothing for a value that is not an object.
    template <class Bean>
    static std::optional<Bean> copiarSiExiste(ValorJson objeto) {
        return objeto.esObjeto() ? std::optional(copiar<Bean>(objeto)) : std::nullopt;
    }

private:
    ObjetoJson json_;
    /// The last text given to `deserialize` could not be read.
    bool ilegible_ = false;
};

} // namespace kwizendor
