/*
 * Turns pieces of JSON into plain lists and structs, where absent or malformed parts become
 * defaults or shorten the list instead of raising an error.
 */
#include "net/Lectores.h"

#include "core/Constantes.h"

namespace kwizendor {
namespace {

constexpr int RONDAS_DUELO = 4;
constexpr int MAX_CONTRARIOS = 5;
constexpr int CASILLAS_3R = 9;

Estrellas sieteEstrellas(ValorJson objeto) {
    Estrellas estrellas;
    for (int categoria = 1; categoria <= Constantes::NUM_CATEGORIAS; ++categoria)
        estrellas.push_back(objeto[std::to_string(categoria)].textoNumerico());
    return estrellas;
}

} // namespace

Estrellas leerEstrellas(ValorJson objeto) {
    // Only a value that is not an object gives an empty list; an empty object gives a full one of
    // defaults.
    return objeto.esObjeto() ? sieteEstrellas(objeto) : Estrellas();
}

std::vector<Estrellas> leerEstrellasMulti(ValorJson lista) {
    // A malformed element keeps its place: the list runs parallel to the opponents' names.
    std::vector<Estrellas> estrellas;
    for (const ValorJson contrario : lista.elementos())
        estrellas.push_back(sieteEstrellas(contrario));
    return estrellas;
}

std::vector<int> leerPorRonda(ValorJson lista) {
    return lista.textosNumericos(RONDAS_DUELO);
}

std::vector<int> leerPorContrario(ValorJson lista) {
    return lista.textosNumericos(MAX_CONTRARIOS);
}

std::vector<Casilla3R> leerCasillas3R(ValorJson lista) {
    std::vector<Casilla3R> casillas;
    for (const ValorJson casilla : lista.elementos(CASILLAS_3R)) {
        // Skipping a malformed cell would move the rest to wrong places, so the board ends there.
        if (!casilla.esObjeto())
            break;
        casillas.push_back({casilla["idUsuario"].texto(), casilla["categoria"].texto(), casilla["aciertos"].texto(),
                            casilla["icono"].numero()});
    }
    return casillas;
}

Pregunta leerPregunta(ValorJson objeto, LecturaNumero lectura) {
    // The default is passed by hand because a pointer to a member function carries none. With
    // `textoNumerico`, a JSON integer 12 reads as 0; with `entero` it reads as 12.
    const auto numero = [&](std::string_view nombre) { return (objeto[nombre].*lectura)(0); };
    // Filled by position, so this order must follow the fields of `Pregunta`.
    return {numero("idPregunta"),   numero("categoria"),    objeto["pregunta"].texto(),
            objeto["res1"].texto(), objeto["res2"].texto(), objeto["res3"].texto(),
            objeto["res4"].texto(), numero("correcta"),     objeto["autor"].texto()};
}

} // namespace kwizendor
