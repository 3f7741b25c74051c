/*
 * Keeps a whole queue as one delimited text under one key of the local store. Adding and taking
 * both read the full text, change the list of records and write it back, so no questions stay in
 * memory between calls. New records go to the end and are taken from the front, which keeps the
 * oldest first.
 */
#include "core/ColaPreguntas.h"

#include "core/BDLocal.h"
#include "core/Utilidades.h"

#include <fmt/format.h>

namespace kwizendor {
namespace {

constexpr std::string_view ENTRE_REGISTROS = "#p_p#";
constexpr std::string_view ENTRE_CAMPOS = "@d_d@";
constexpr std::size_t NUM_CAMPOS = 8;

using Textos = std::vector<std::string>;

// The order is the stored format: `preguntaDe` reads these positions, 0 to 7. The category is left
// out because the queue's key already holds it.
Textos camposDe(const Pregunta& p) {
    return {std::to_string(p.idPregunta), p.pregunta, p.res1, p.res2, p.res3, p.res4,
            std::to_string(p.correcta),   p.autor};
}

// Needs at least `NUM_CAMPOS` elements, as the indexing is unchecked; `sacar` tests this first.
Pregunta preguntaDe(const Textos& campos, int categoria) {
    return {.idPregunta = Utilidades::aEntero(campos[0]),
            .categoria = categoria,
            .pregunta = campos[1],
            .res1 = campos[2],
            .res2 = campos[3],
            .res3 = campos[4],
            .res4 = campos[5],
            .correcta = Utilidades::aEntero(campos[6]),
            .autor = campos[7]};
}

std::string unir(const Textos& textos, std::string_view separador) {
    return fmt::format("{}", fmt::join(textos, separador));
}

/// The format has no escapes. Even half a separator at the end of a text can join up with the one that follows it, and
/// a zero byte would end the whole queue.
bool seLeeIgual(const std::string& registro, const Textos& campos) {
    // A record ending in "#p_p" fails the last test: with the separator added, the first match
    // starts four characters before the record's end.
    return registro.find('\0') == std::string::npos && Utilidades::split(registro, ENTRE_CAMPOS, true) == campos &&
           (registro + std::string(ENTRE_REGISTROS)).find(ENTRE_REGISTROS) == registro.size();
}

} // namespace

// "preguntas", 3 and "es" give "preguntas_es_3". Another layout would lose sight of the queues
// already stored.
ColaPreguntas::ColaPreguntas(std::string_view prefijo, int categoria, std::string_view idioma)
    : clave_(fmt::format("{}_{}_{}", prefijo, idioma, categoria)), categoria_(categoria) {}

void ColaPreguntas::anadir(const std::vector<Pregunta>& preguntas) const {
    auto registros = leerRegistros();
    for (const auto& pregunta : preguntas) {
        const auto campos = camposDe(pregunta);
        if (auto registro = unir(campos, ENTRE_CAMPOS); seLeeIgual(registro, campos))
            registros.push_back(std::move(registro));
    }
    BDLocal::setStringForKey(clave_, unir(registros, ENTRE_REGISTROS));
}

// Damaged records count too, so `sacar` can return fewer questions than this promises.
int ColaPreguntas::contar() const {
    return static_cast<int>(leerRegistros().size());
}

std::vector<Pregunta> ColaPreguntas::sacar(int n) const {
    auto registros = leerRegistros();
    if (registros.empty())
        return {};

    // With three records, 2 cuts after the second, while 5 and -1 both take all three. Advancing
    // past the end would be undefined.
    const auto corte = n < 0 || n > std::ssize(registros) ? registros.end() : registros.begin() + n;
    std::vector<Pregunta> preguntas;
    for (auto registro = registros.begin(); registro != corte; ++registro)
        if (const auto campos = Utilidades::split(*registro, ENTRE_CAMPOS, true); campos.size() >= NUM_CAMPOS)
            preguntas.push_back(preguntaDe(campos, categoria_));

    registros.erase(registros.begin(), corte);
    // Taking every record stores an empty text, which `leerRegistros` reads as no records.
    BDLocal::setStringForKey(clave_, unir(registros, ENTRE_REGISTROS));
    return preguntas;
}

Textos ColaPreguntas::leerRegistros() const {
    const auto texto = BDLocal::getStringForKey(clave_);
    return texto.empty() ? Textos{} : Utilidades::split(texto, ENTRE_REGISTROS, true);
}

} // namespace kwizendor
