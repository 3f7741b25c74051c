/*
 * Checks how tournament answers are read from JSON through typed getters, and how a tournament
 * request is written back to JSON. The reading cases pass a literal text to the fixture's read,
 * then query the object it returns with positions that are in and out of range and with members
 * that are missing or of the wrong type. A single value comes back as an optional, so an absent
 * item shows as an empty result, while an absent member inside an existing item reads as zero or
 * empty text. The last case goes the other way, from setters to the serialized text and its log
 * lines.
 */
#include "net/EstadisTorneo.h"
#include "net/NetTest.h"
#include "net/Partidas.h"

namespace kwizendor {
namespace {

using TournamentBeansTest = NetTest;

TEST_F(TournamentBeansTest, TheBracketCountsRoundsFromOneAndHasOnlyWhatWasSent) {
    // The outer array holds rounds and each inner array holds that round's matches, so round 1 has
    // matches 11 and 12 and round 2 has match 13.
    const Torneo tournament = read<Torneo>(R"({"torneo":{"partidas":[
        [{"idPartida":"11"},{"idPartida":"12","ganador":"7","datosPartida":{"jugador2":"Eva"}}],
        [{"idPartida":"13"}]]}})")
                                  .getTorneo()
                                  .value();
    std::vector<int> counts;
    // Subtracting one from the lowest int would overflow, so this value catches a count that turns
    // the round into an index before checking its range.
    for (const int round : {std::numeric_limits<int>::min(), 0, 1, 2, 3})
        counts.push_back(tournament.countPartidasTorneo(round));
    EXPECT_THAT(counts, ElementsAre(0, 0, 2, 1, 0));
    // Rounds count from one but matches from zero: round 2 holds a single match at position 0, so
    // position 1 is already past its end.
    EXPECT_FALSE(tournament.getPartidasTorneo(2, 1));
    EXPECT_FALSE(tournament.getPartidasTorneo(1, -1));
    EXPECT_FALSE(tournament.getTorneo());

    const PartidasTorneo match = tournament.getPartidasTorneo(1, 1).value();
    EXPECT_EQ(match.getIdPartida(), "12");
    // The winner was sent as the text "7" and reads as a number, while the match identifier stays
    // text.
    EXPECT_EQ(match.getGanador(), 7);
    EXPECT_EQ(match.getJSONPartida().getNombreContrincante(), "Eva");
    // Match 13 came without datosPartida, yet its match data can still be asked for and gives an
    // empty name.
    EXPECT_EQ(tournament.getPartidasTorneo(2, 0).value().getJSONPartida().getNombreContrincante(), "");
}

TEST_F(TournamentBeansTest, SomeoneWithoutAnIdentifierIsNeverTakenForThePlayer) {
    const auto tournament = read<Torneo>(R"({"participantes":[{"nombre":"Eva"},"7"],
        "primero":{"idUsuario":"7","nombre":"Luis"},"segundo":{},"tercero":5})");
    EXPECT_EQ(tournament.getParticipantesTorneo(0).value().getIdUsuario(), 0);
    // A bare "7" looks like an identifier but is not an object, so it is no participant, and the
    // whole list leaves it out too.
    EXPECT_FALSE(tournament.getParticipantesTorneo(1));
    EXPECT_EQ(tournament.getParticipantesTorneo().size(), 1U);
    EXPECT_EQ(tournament.getPrimero().value().getIdUsuario(), 7);
    EXPECT_EQ(tournament.getPrimero().value().getTexto("nombre"), "Luis");
    // An empty object counts as present, with identifier 0, whereas the number sent for the third
    // place gives no one.
    EXPECT_EQ(tournament.getSegundo().value().getIdUsuario(), 0);
    EXPECT_FALSE(tournament.getTercero());
}

TEST_F(TournamentBeansTest, AMissingRequiredMemberReadsAsZeroOrEmpty) {
    const auto round = read<DatosListaJugadas>("{}");
    const auto entry = Partidas::getDatosListas(ValorJson());
    const auto tournament = read<Torneo>("{}");
    const auto participant = read<ParticipantesTorneo>("{}");
    const auto match = read<PartidasTorneo>("{}");
    const auto placings = read<EstadisTorneo>("{}");
    // Deducing the vector's element type needs one common type, so this stops compiling if one of
    // these getters changes its return type.
    EXPECT_THAT((std::vector{round.getIdPartida(),     round.getEstado(),         round.getTuturno(),
                             tournament.getIdTorneo(), tournament.getEstado(),    tournament.getDias(),
                             tournament.getHoras(),    tournament.getMinutos(),   participant.getIdUsuario(),
                             participant.getEstado(),  participant.getPosicion(), match.getRonda(),
                             match.getIdJugador1(),    match.getIdJugador2(),     match.getEstrellas1(),
                             match.getEstrellas2(),    match.getGanador(),        match.getRendido(),
                             placings.getN16_1(),      placings.getN16_2(),       placings.getN16_3(),
                             placings.getN8_1(),       placings.getN8_2(),        placings.getN8_3(),
                             placings.getN4_1(),       placings.getN4_2(),        placings.getN4_3()}),
                testing::Each(0));
    EXPECT_THAT((std::vector{entry.getTexto("idioma"), entry.getTexto("fecha"), tournament.getNombre(),
                             tournament.getNJugadores(), participant.getNombre(), match.getIdPartida()}),
                testing::Each(""));
    // The entry was built from an empty value, and its missing language is still a text value, not
    // merely something that reads as one.
    EXPECT_TRUE(entry.miembro("idioma").esTexto());
}

TEST_F(TournamentBeansTest, TheMainScreensAnswerHoldsFourLists) {
    const Torneos lists = read<Partidas>(R"({"torneos":{"torneosEsperando":[{"idTorneo":1}],"torneosLeToca":null,
        "torneosMeToca":[{},{"idTorneo":"2"}],"torneosTerminados":[{},{},{"idTorneo":3}]}})")
                              .getTorneos()
                              .value();
    // The counts follow the order of this list, not that of the JSON; the list sent as null counts
    // 0.
    EXPECT_THAT((std::vector{lists.countTorneosEsperando(), lists.countTorneosMeToca(), lists.countTorneosLeToca(),
                             lists.countTorneosTerminados()}),
                ElementsAre(1, 2, 0, 3));
    EXPECT_EQ(lists.getTorneosEsperando(0).value().getIdTorneo(), 1);
    EXPECT_EQ(lists.getTorneosMeToca().at(1).getIdTorneo(), 2);
    EXPECT_FALSE(lists.getTorneosLeToca(0));
}

TEST_F(TournamentBeansTest, ARequestSendsItsSizeAndItsGuestsAsTexts) {
    Torneo request;
    request.setIdioma("es");
    request.setNJugadores("8");
    request.setPorTiempo(1);
    request.setNombre("Copa");
    request.setParticipantes({5, 6});
    // The guests go in as the numbers 5 and 6 and come out as texts, while porTiempo stays a
    // number. ENVELOPE supplies what follows the last comma.
    EXPECT_EQ(request.serialize(),
              R"({"idioma":"es","nJugadores":"8","porTiempo":1,"nombre":"Copa","participantes":["5","6"],)" + ENVELOPE);
    EXPECT_THAT(logged, ElementsAre("participante 0 5", "participante 1 6"));
}

} // namespace
} // namespace kwizendor
