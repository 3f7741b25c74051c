/*
 * Checks how the tally of a set, a Serie, and the match it belongs to, a DatosPartida, become a
 * ResultadoSerie. Each test fills both with plain data, calls resultadoDeSerie and reads back
 * whether the set is kept, which request goes out and what becomes of a star, so no screen or
 * network takes part. The outcome depends on the game mode, on the flags of the set and, on a
 * board square, on who holds the star of its category. Two helpers squeeze a request into a short
 * string, one for its counts and one for the order of its members.
 */
#include "screens/game/ResultadoSerie.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <regex>
#include <tuple>

namespace kwizendor {
namespace {

// Categories are numbered from 1 while the lists start at index 0, so category 3 is the third
// entry. stars() and square() write that place out by hand and the board test reads falloCat3, so
// a new value here has to be carried over to them.
constexpr int CATEGORY = 3;

Estrellas stars(bool held) {
    return {0, 0, held ? 1 : 0, 0, 0, 0, 0};
}

// The tests look for 77, 15 and 2 in the requests. The values differ from one another, so a member
// filled from the wrong field shows up.
DatosPartida game(int mode) {
    DatosPartida partida;
    partida.modoJuego = mode;
    partida.idPartida = 77;
    partida.casilla = 15;
    partida.ronda = 2;
    partida.idioma = "en";
    return partida;
}

/// One question of `CATEGORY`, shown when `answered` is false, and otherwise answered right or wrong.
Serie square(bool answered, bool right) {
    Serie serie{.idUsuario = 5, .restantes = answered ? 0 : 1, .aciertos = right ? 1 : 0};
    serie.categoria = CATEGORY;
    serie.idPregunta = 901;
    // The hit in category 1 and the two misses in category 2 stand for questions answered earlier.
    // A request that carried just the current question would lose them and be caught.
    serie.aciertosCat = {1, 0, right ? 1 : 0, 0, 0, 0, 0};
    serie.fallosCat = {0, 2, answered && !right ? 1 : 0, 0, 0, 0, 0};
    return serie;
}

// Joins aciertoCat1 to aciertoCat7 and then falloCat1 to falloCat7 without separators, so a place
// in the string stands for a category as long as each count has one digit. Two hits in category 3
// put a 2 in the third place, and one miss in category 7 puts a 1 in the fourteenth.
std::string counts(const BaseBean& peticion) {
    std::string text;
    for (const char* kind : {"aciertoCat", "falloCat"})
        for (int category = 1; category <= Constantes::NUM_CATEGORIAS; ++category)
            text += std::to_string(peticion.getInt(fmt::format("{}{}", kind, category)));
    return text;
}

/// Its text without the envelope, which would need the device's settings.
struct Written : DatosListaJugadas {
    explicit Written(const DatosListaJugadas& peticion) : DatosListaJugadas(peticion) {}
    std::string text() const { return json().escribir(); }
};

/// The members in the order written, with the fourteen counts as one "counts".
std::string members(const DatosListaJugadas& peticion) {
    // Held in a variable because the regex iterators point into this string for the whole loop.
    const std::string text = Written(peticion).text();
    // The pattern contains a parenthesis followed by a quote, which would end a plain raw string,
    // hence the delimiter. It takes a quoted word with a colon right behind it, so quoted values
    // are passed over.
    static const std::regex KEY(R"re("(\w+)":)re");
    std::string names;
    for (auto key = std::sregex_iterator(text.begin(), text.end(), KEY); key != std::sregex_iterator(); ++key) {
        std::string name = (*key)[1];
        if (name.starts_with("aciertoCat") || name.starts_with("falloCat"))
            name = "counts";
        // The first count adds the word, and the counts right after it find it at the end already.
        // Counts split up by another member would add it twice, so an expected order also proves
        // that they stand together.
        if (!names.ends_with(name))
            names += (names.empty() ? "" : " ") + name;
    }
    return names;
}

TEST(SetOutcome, ARoundOfTheDuelOrOfThreeInARowCarriesItsCounts) {
    // The last element tells whether the request names a casilla, which a round of the duel has no
    // use for.
    for (const auto& [mode, action, square] :
         {std::tuple{Constantes::PARAM_MODO_PARTIDA_DUELO_PREG, "mandar_ronda_duelo_preg", false},
          {Constantes::PARAM_MODO_PARTIDA_TRES_RAYA, "mandar_ronda_3r", true}}) {
        SCOPED_TRACE(action);
        // Two questions are still open, yet the set is kept and a request is made.
        Serie serie{.idUsuario = 5, .restantes = 2, .aciertos = 3};
        serie.aciertosCat = {1, 0, 2, 0, 0, 0, 0};
        serie.fallosCat = {0, 0, 0, 0, 0, 0, 1};
        const ResultadoSerie resultado = resultadoDeSerie(serie, game(mode));

        EXPECT_TRUE(resultado.seGuarda);
        // An assertion rather than an expectation, since the next line dereferences the optional.
        ASSERT_TRUE(resultado.peticion);
        const auto& peticion = *resultado.peticion;
        EXPECT_EQ(peticion.getTexto("accion"), action);
        EXPECT_EQ(peticion.getIdUsuario(), 5);
        EXPECT_EQ(peticion.getIdPartida(), 77);
        EXPECT_EQ(peticion.getRonda(), 2);
        EXPECT_EQ(peticion.getInt("aciertos"), 3);
        EXPECT_EQ(peticion.miembro("casilla").existe(), square);
        EXPECT_EQ(counts(peticion), "10200000000001");
        // estrella is an optional, so this asks that it holds no value, which is not the same as
        // holding false.
        EXPECT_FALSE(resultado.estrella || resultado.robo);
    }
}

TEST(SetOutcome, PracticeAndASetReportedAnswerByAnswerKeepNothing) {
    const Serie perAnswer{.porRespuesta = true, .aciertos = 4};
    // The first pair leaves porRespuesta unset, so the practice mode alone must be enough to keep
    // nothing. The other two are in modes that otherwise keep their sets, so there the flag must
    // be enough.
    for (const auto& [serie, mode] : {std::pair{Serie{.aciertos = 4}, Constantes::PARAM_MODO_PARTIDA_PRACTICA},
                                      {perAnswer, Constantes::PARAM_MODO_PARTIDA_DUELO_PREG},
                                      {perAnswer, Constantes::PARAM_MODO_PARTIDA_DUELO}}) {
        const ResultadoSerie resultado = resultadoDeSerie(serie, game(mode));
        EXPECT_FALSE(resultado.seGuarda) << mode;
        EXPECT_FALSE(resultado.peticion) << mode;
    }
}

// A right answer sends something only if a star changes hands: the player wins one he lacks, or
// takes the opponent's when he already has his own. A miss is always sent, and costs the star if
// the square is a star square and the player holds that star. A question still on display is sent
// as a miss.
TEST(SetOutcome, ABoardSquareWinsLosesAndStealsStars) {
    const struct {
        const char* what;
        bool answered, right, starSquare, mine, theirs;
        /// "acertada", "estrellita" and "robo"; empty when nothing is sent.
        std::string report;
        // Empty when the player's own star stays as it was, which includes a theft, since he held
        // his star before. It is also empty for a question still on display, although the request
        // already gives the star up with "010".
        std::optional<bool> starAfter;
        /// The category's misses carried, the question on display counted as missed.
        int misses;
    } cases[] = {
        {"shown", false, false, false, false, true, "000", {}, 1},
        {"shown on a star held", false, false, true, true, true, "010", {}, 1},
        {"plain, right", true, true, false, false, true, "", {}, 0},
        {"plain, wrong", true, false, false, true, true, "000", {}, 1},
        {"star won", true, true, true, false, true, "110", true, 0},
        {"star lost", true, false, true, true, true, "010", false, 1},
        {"star missed again", true, false, true, false, true, "000", {}, 1},
        {"star stolen", true, true, true, true, true, "101", {}, 0},
        {"star held, the opponent lacks it", true, true, true, true, false, "", {}, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatosPartida partida = game(Constantes::PARAM_MODO_PARTIDA_DUELO);
        partida.estrellitas = stars(c.mine);
        partida.estrellitasOtro = stars(c.theirs);
        Serie serie = square(c.answered, c.right);
        serie.esEstrella = c.starSquare;
        const ResultadoSerie resultado = resultadoDeSerie(serie, partida);

        EXPECT_TRUE(resultado.seGuarda);
        EXPECT_EQ(resultado.categoria, CATEGORY);
        EXPECT_EQ(resultado.estrella, c.starAfter);
        EXPECT_EQ(resultado.robo, c.report == "101");
        EXPECT_EQ(resultado.peticion.has_value(), !c.report.empty());
        // The rows for a right answer that changes no star end here. The checks above have still
        // shown that the set is kept and names its category.
        if (!resultado.peticion)
            continue;
        const auto& peticion = *resultado.peticion;
        EXPECT_EQ(peticion.getTexto("accion"), "toma_jugada");
        EXPECT_EQ(
            fmt::format("{}{}{}", peticion.getInt("acertada"), peticion.getInt("estrellita"), peticion.getInt("robo")),
            c.report);
        EXPECT_EQ(peticion.getCasilla(), 15);
        EXPECT_EQ(peticion.getInt("categoria"), CATEGORY);
        EXPECT_EQ(peticion.getInt("idPregunta"), 901);
        // In the two "shown" rows square() leaves this count at 0, so the 1 is added by
        // resultadoDeSerie. In the rows answered wrong square() has put the 1 there, and it must
        // not be raised to 2.
        EXPECT_EQ(peticion.getInt("falloCat3"), c.misses);
        EXPECT_EQ(peticion.getInt("falloCat2"), 2) << "earlier misses travel along";
        EXPECT_FALSE(peticion.miembro("idJugadorRoboEstrellaMulti").existe());
        EXPECT_FALSE(peticion.miembro("aciertos").existe());
    }
}

TEST(SetOutcome, AmongSeveralOpponentsOnlyAPickedOneCanLoseTheStar) {
    DatosPartida partida = game(Constantes::PARAM_MODO_PARTIDA_DUELO);
    partida.partidaMultiple = "SI";
    partida.estrellitas = stars(true);
    partida.idsContrarios = {41, 42};
    // Neither opponent is listed with the star, yet the theft below goes through once 42 is
    // picked: the pick decides, not these lists.
    partida.estrellitasMulti = {stars(false), stars(false)};
    Serie serie = square(true, true);
    serie.esEstrella = true;
    // The player holds the star already, so without a victim a right answer changes nothing and
    // nothing is sent.
    EXPECT_FALSE(resultadoDeSerie(serie, partida).peticion) << "nobody was picked";

    serie.idContrinSelec = 42;
    const ResultadoSerie resultado = resultadoDeSerie(serie, partida);
    EXPECT_TRUE(resultado.robo);
    ASSERT_TRUE(resultado.peticion);
    EXPECT_EQ(resultado.peticion->getInt("robo"), 1);
    EXPECT_EQ(resultado.peticion->getInt("idJugadorRoboEstrellaMulti"), 42);
}

TEST(SetOutcome, AChallengeAndTheFinalRoundSendWhichCategoriesWereRight) {
    for (const bool challenge : {true, false}) {
        SCOPED_TRACE(challenge ? "challenge" : "final round");
        // The mode is the same as for a board square, so esReto and esRondaFinal alone must lead
        // to the other requests. idReto is filled in both rounds of the loop, which shows that the
        // final round leaves it out on purpose.
        DatosPartida partida = game(Constantes::PARAM_MODO_PARTIDA_DUELO);
        partida.idReto = "12";
        partida.estrellitas = stars(true);
        Serie serie{.idUsuario = 5, .esEstrella = true, .esReto = challenge, .esRondaFinal = !challenge};
        serie.aciertos = 2;
        // Categories 1 and 5 were right, and fallosCat marks the other five. aciertosCat is not
        // set, so the counts come out as seven zeros followed by 0111011.
        serie.respuestas = {1, 0, 0, 0, 1, 0, 0};
        serie.fallosCat = {0, 1, 1, 1, 0, 1, 1};
        serie.categoria = CATEGORY;
        const ResultadoSerie resultado = resultadoDeSerie(serie, partida);

        ASSERT_TRUE(resultado.peticion);
        const auto& peticion = *resultado.peticion;
        EXPECT_EQ(peticion.getTexto("accion"), challenge ? "toma_respuestas_reto" : "mandar_ronda_final");
        EXPECT_EQ(peticion.miembro("idReto").existe(), challenge);
        EXPECT_EQ(peticion.getTexto("idioma"), "en");
        std::string answers;
        for (int i = 0; i < Constantes::NUM_CATEGORIAS; ++i)
            answers += peticion.miembro("respuestas")[i].texto();
        EXPECT_EQ(answers, "1000100");
        EXPECT_EQ(counts(peticion), "00000000111011");
        EXPECT_FALSE(peticion.miembro("acertada").existe());
        EXPECT_FALSE(peticion.miembro("aciertos").existe());
        EXPECT_FALSE(resultado.estrella || resultado.robo) << "a star square means nothing here";
    }
}

TEST(SetOutcome, EachRequestWritesItsMembersInTheirOrder) {
    // No opponents are listed here, because the picked id in the set is enough for a theft.
    DatosPartida several = game(Constantes::PARAM_MODO_PARTIDA_DUELO);
    several.partidaMultiple = "SI";
    several.estrellitas = stars(true);
    Serie steal = square(true, true);
    steal.esEstrella = true;
    steal.idContrinSelec = 42;
    const struct {
        const char* what;
        Serie serie;
        DatosPartida partida;
        const char* order;
    } cases[] = {
        {"three in a row",
         {.restantes = 1},
         game(Constantes::PARAM_MODO_PARTIDA_TRES_RAYA),
         "idUsuario idPartida ronda casilla accion aciertos counts"},
        {"duel",
         {.restantes = 1},
         game(Constantes::PARAM_MODO_PARTIDA_DUELO_PREG),
         "idUsuario idPartida ronda aciertos counts accion"},
        {"board square", square(false, false), game(Constantes::PARAM_MODO_PARTIDA_DUELO),
         "casilla idUsuario idPartida acertada estrellita robo categoria idPregunta accion counts"},
        {"steal among several", steal, several,
         "casilla idUsuario idPartida acertada estrellita robo idJugadorRoboEstrellaMulti categoria idPregunta accion "
         "counts"},
        {"challenge",
         {.esReto = true},
         game(Constantes::PARAM_MODO_PARTIDA_DUELO),
         "casilla idUsuario idPartida idReto idioma respuestas accion counts"},
        {"final round",
         {.esRondaFinal = true},
         game(Constantes::PARAM_MODO_PARTIDA_DUELO),
         "casilla idUsuario idPartida idioma respuestas accion counts"},
    };
    for (const auto& c : cases) {
        const ResultadoSerie resultado = resultadoDeSerie(c.serie, c.partida);
        ASSERT_TRUE(resultado.peticion) << c.what;
        // Compares names and their order but no values. The place of casilla, for one, depends on
        // the request: first for a board square, fourth for three in a row.
        EXPECT_EQ(members(*resultado.peticion), c.order) << c.what;
    }
}

} // namespace
} // namespace kwizendor
