// `ValorJson` and `ObjetoJson` share a file so that RapidJSON is compiled only once.

#include "core/Utilidades.h"
#include "net/ObjetoJson.h"
#include "net/ValorJson.h"

#include <rapidjson/document.h>
#include <rapidjson/memorystream.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include <algorithm>
#include <charconv>
#include <span>

namespace kwizendor {

using rapidjson::SizeType;
using rapidjson::Value;

/// Goes between a `ValorJson` and the library's value that it looks at.
struct AccesoJson {
    // Only the pointer is relabelled and nothing is copied, so a view is good only while the
    // document that holds the value lives unchanged.
    static ValorJson vista(const Value& valor) {
        ValorJson vista;
        vista.nodo_ = reinterpret_cast<const ValorJson::Nodo*>(&valor);
        return vista;
    }

    /// An absent value reads as null.
    static const Value& valor(ValorJson vista) {
        // A default-constructed value is null. It is static because callers keep the reference
        // after the call returns.
        static const Value NULO;
        return vista.nodo_ ? *reinterpret_cast<const Value*>(vista.nodo_) : NULO;
    }
};

// The root starts as an object because members can only be added to an object, and a new document
// may be written to at once.
struct ObjetoJson::Documento {
    rapidjson::Document raiz{rapidjson::kObjectType};
};

namespace {

using Memoria = rapidjson::Document::AllocatorType;

/// Real messages nest fewer than ten levels. Parsing, copying and writing all recurse, so the depth needs a bound.
constexpr int PROFUNDIDAD_MAXIMA = 64;

/// Passes the parser's events on to a document, and stops it at excessive nesting.
class Constructor : public rapidjson::BaseReaderHandler<rapidjson::UTF8<>, Constructor> {
public:
    explicit Constructor(rapidjson::Document& destino) : destino_(destino) {}

    bool Null() { return destino_.Null(); }
    bool Bool(bool valor) { return destino_.Bool(valor); }
    // The final `true` makes the document copy the text, since the parser's own buffer does not
    // outlast the parse. Member names arrive here too, through the base class.
    bool String(const char* texto, SizeType largo, bool) { return destino_.String(texto, largo, true); }
    // `entrar` comes first: when it returns false the parser stops, and the document never sees
    // the level that is too deep.
    bool StartObject() { return entrar() && destino_.StartObject(); }
    bool StartArray() { return entrar() && destino_.StartArray(); }

    bool EndObject(SizeType miembros) {
        --profundidad_;
        return destino_.EndObject(miembros);
    }

    bool EndArray(SizeType elementos) {
        --profundidad_;
        return destino_.EndArray(elementos);
    }

    /// Numbers are converted here because RapidJSON 1.1 reads outside a table for extreme exponents.
    bool RawNumber(const char* texto, SizeType largo, bool) {
        // Whole numbers within 64 bits stay integers. "12" is read to its end and stored as 12;
        // "1.5" stops at the point and 99999999999999999999 overflows, so both go on to the
        // reading as a double.
        const char* fin = texto + largo;
        std::int64_t entero = 0;
        if (const auto leido = std::from_chars(texto, fin, entero); leido.ec == std::errc() && leido.ptr == fin)
            return destino_.Int64(entero);
        double real = 0;
        // A number that is out of range even for a double, such as 1e999, returns false and so
        // fails the whole parse.
        return std::from_chars(texto, fin, real).ec == std::errc() && destino_.Double(real);
    }

private:
    // Counts the level before testing it: the 64th passes and the 65th fails. The end events count
    // back down, so siblings do not add up.
    bool entrar() { return ++profundidad_ <= PROFUNDIDAD_MAXIMA; }

    rapidjson::Document& destino_;
    int profundidad_ = 0;
};

std::string_view textoDe(const Value& valor) {
    return {valor.GetString(), valor.GetStringLength()};
}

// Scans in order, so the first of several members with the same name is the one found. Gives
// `MemberEnd()` when there is none, which callers must check before using the result.
template <class Objeto>
auto buscar(Objeto& objeto, std::string_view nombre) {
    return std::find_if(objeto.MemberBegin(), objeto.MemberEnd(),
                        [nombre](const auto& miembro) { return textoDe(miembro.name) == nombre; });
}

// The allocator is not needed for a number, but it gives the overloads one shape, so that
// `agregar` can call them alike for every alternative of `Dato`.
Value crear(std::int64_t numero, Memoria&) {
    return Value(numero);
}

Value crear(std::string_view texto, Memoria& memoria) {
    // An empty view may hold a null pointer, which the library does not accept, hence the literal.
    // Passing the allocator copies the characters, so the value does not depend on the caller's
    // text.
    return Value(texto.empty() ? "" : texto.data(), static_cast<SizeType>(texto.size()), memoria);
}

Value crear(const std::vector<std::string>& textos, Memoria& memoria) {
    Value lista(rapidjson::kArrayType);
    for (const std::string& texto : textos)
        lista.PushBack(crear(texto, memoria), memoria);
    return lista;
}

void quitarMiembros(Value& objeto, std::string_view nombre) {
    // Removing moves the last member into the gap, so the same place is looked at again.
    for (auto miembro = objeto.MemberBegin(); miembro != objeto.MemberEnd();)
        miembro = textoDe(miembro->name) == nombre ? objeto.RemoveMember(miembro) : miembro + 1;
}

void quitarDeTodos(Value& valor, std::string_view nombre) {
    if (valor.IsObject()) {
        // Removing first spares the recursion from walking through values that are about to go.
        quitarMiembros(valor, nombre);
        for (auto& miembro : std::span(valor.MemberBegin(), valor.MemberEnd()))
            quitarDeTodos(miembro.value, nombre);
    } else if (valor.IsArray()) {
        for (Value& elemento : valor.GetArray())
            quitarDeTodos(elemento, nombre);
    }
}

} // namespace

ValorJson ValorJson::operator[](std::string_view nombre) const {
    // Anything but an object gives an absent value, so lookups can be chained: with no "a",
    // `valor["a"]["b"]` is simply absent.
    if (!esObjeto())
        return {};
    const Value& objeto = AccesoJson::valor(*this);
    const auto miembro = buscar(objeto, nombre);
    return miembro == objeto.MemberEnd() ? ValorJson() : AccesoJson::vista(miembro->value);
}

ValorJson ValorJson::operator[](int indice) const {
    // `cuantos` is 0 for anything but an array, so this one test also turns away values of other
    // types.
    if (indice < 0 || indice >= cuantos())
        return {};
    return AccesoJson::vista(AccesoJson::valor(*this)[static_cast<SizeType>(indice)]);
}

bool ValorJson::esNulo() const {
    return AccesoJson::valor(*this).IsNull();
}

bool ValorJson::esVerdadero() const {
    return AccesoJson::valor(*this).IsTrue();
}

bool ValorJson::esNumero() const {
    // True only for integers that fit in 32 bits. Both 1.0, which is parsed as a double, and
    // 3000000000 count as no number here.
    return AccesoJson::valor(*this).IsInt();
}

bool ValorJson::esTexto() const {
    return AccesoJson::valor(*this).IsString();
}

bool ValorJson::esObjeto() const {
    return AccesoJson::valor(*this).IsObject();
}

int ValorJson::numero(int ausente) const {
    return esNumero() ? AccesoJson::valor(*this).GetInt() : ausente;
}

int ValorJson::textoNumerico(int ausente) const {
    return esTexto() ? Utilidades::aEntero(textoDe(AccesoJson::valor(*this))) : ausente;
}

int ValorJson::entero(int ausente) const {
    // The text reading serves as the default of the integer reading: a JSON integer wins, then a
    // text, then `ausente`.
    return numero(textoNumerico(ausente));
}

std::int64_t ValorJson::largo() const {
    const Value& valor = AccesoJson::valor(*this);
    if (valor.IsString())
        return Utilidades::aEnteroLargo(textoDe(valor));
    // Fractions, integers beyond 64 bits and absent values all give 0.
    return valor.IsInt64() ? valor.GetInt64() : 0;
}

std::string ValorJson::texto(std::string_view ausente) const {
    return std::string(esTexto() ? textoDe(AccesoJson::valor(*this)) : ausente);
}

int ValorJson::cuantos() const {
    const Value& valor = AccesoJson::valor(*this);
    return valor.IsArray() ? static_cast<int>(valor.Size()) : 0;
}

std::vector<ValorJson> ValorJson::elementos(int maximo) const {
    std::vector<ValorJson> lista;
    for (int i = 0; i < std::min(cuantos(), maximo); ++i)
        lista.push_back((*this)[i]);
    return lista;
}

std::vector<std::string> ValorJson::textos() const {
    std::vector<std::string> lista;
    // An element that is not a text still takes its place in the list, so positions match those of
    // the array.
    for (const ValorJson elemento : elementos())
        lista.push_back(elemento.texto());
    return lista;
}

std::vector<int> ValorJson::textosNumericos(int maximo) const {
    std::vector<int> lista;
    for (const ValorJson elemento : elementos(maximo))
        lista.push_back(elemento.textoNumerico());
    return lista;
}

ObjetoJson::ObjetoJson() = default;

ObjetoJson::ObjetoJson(ValorJson valor) {
    // Returning before `documento()` is called leaves the pointer null, which already means the
    // empty object.
    if (!valor.esObjeto())
        return;
    rapidjson::Document& objeto = documento().raiz;
    // The copy is made with this object's own allocator, so it outlives the document that the
    // value came from.
    objeto.CopyFrom(AccesoJson::valor(valor), objeto.GetAllocator());
}

ObjetoJson::ObjetoJson(const ObjetoJson& otro) : ObjetoJson(otro.raiz()) {}

ObjetoJson::ObjetoJson(ObjetoJson&& otro) noexcept = default;

// The parameter is already a copy or a moved object, so swapping is enough: the old document goes
// away with the parameter, and assigning an object to itself works.
ObjetoJson& ObjetoJson::operator=(ObjetoJson otro) noexcept {
    documento_.swap(otro.documento_);
    return *this;
}

// Defined here, where `Documento` is complete, because the owning pointer needs the full type to
// delete it.
ObjetoJson::~ObjetoJson() = default;

std::optional<ObjetoJson> ObjetoJson::leer(std::string_view texto) {
    bool leido = false;
    auto analizar = [&](rapidjson::Document& destino) {
        rapidjson::MemoryStream entrada(texto.data(), texto.size());
        Constructor constructor(destino);
        // The flag sends every number to `RawNumber` as text. Anything but whitespace after the
        // root value is an error as well.
        leido = !rapidjson::Reader().Parse<rapidjson::kParseNumbersAsStringsFlag>(entrada, constructor).IsError();
        return leido;
    };
    ObjetoJson objeto;
    // After a failed parse `Populate` leaves the root as it was, an empty object, so only `leido`
    // tells a failure from a valid "{}".
    objeto.documento().raiz.Populate(analizar);
    if (!leido || !objeto.raiz().esObjeto())
        return std::nullopt;
    return objeto;
}

std::string ObjetoJson::escribir() const {
    rapidjson::StringBuffer salida;
    rapidjson::Writer<rapidjson::StringBuffer> escritor(salida);
    AccesoJson::valor(raiz()).Accept(escritor);
    return {salida.GetString(), salida.GetSize()};
}

ValorJson ObjetoJson::raiz() const {
    static const Value VACIO(rapidjson::kObjectType);
    // Reading does not create a document: all empty objects share one static value.
    return documento_ ? AccesoJson::vista(documento_->raiz) : AccesoJson::vista(VACIO);
}

void ObjetoJson::poner(std::string_view nombre, const Dato& dato) {
    // The other members may change order: setting "a" in a, b, c moves c into the gap and gives c,
    // b, a.
    quitar(nombre);
    agregar(nombre, dato);
}

void ObjetoJson::agregar(std::string_view nombre, const Dato& dato) {
    rapidjson::Document& objeto = documento().raiz;
    Memoria& memoria = objeto.GetAllocator();
    Value valor = std::visit([&memoria](const auto& contenido) { return crear(contenido, memoria); }, dato);
    // The name is not looked up. If it is taken, lookups go on finding the earlier member.
    objeto.AddMember(crear(nombre, memoria), valor, memoria);
}

void ObjetoJson::anexar(std::string_view nombre, ValorJson elemento) {
    rapidjson::Document& objeto = documento().raiz;
    // Copied before anything else changes, because the element may lie in this same document,
    // where `poner` can move members and leave the view pointing at another value.
    Value copia(AccesoJson::valor(elemento), objeto.GetAllocator());
    // Covers an absent member, an empty array and a member of another type, which is replaced.
    // Afterwards the name surely belongs to an array, so the search below cannot miss.
    if (raiz()[nombre].cuantos() == 0)
        poner(nombre, std::vector<std::string>());
    buscar(objeto, nombre)->value.PushBack(copia, objeto.GetAllocator());
}

void ObjetoJson::quitar(std::string_view nombre) {
    quitarMiembros(documento().raiz, nombre);
}

void ObjetoJson::quitarEnProfundidad(std::string_view nombre) {
    quitarDeTodos(documento().raiz, nombre);
}

// Every change goes through here, so the document is made on first use.
ObjetoJson::Documento& ObjetoJson::documento() {
    if (!documento_)
        documento_ = std::make_unique<Documento>();
    return *documento_;
}

} // namespace kwizendor
