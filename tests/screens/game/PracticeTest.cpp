/*
 * Plays practice sets, which have no rival: questions come from the cache, missing ones are
 * fetched in groups, and the count of right answers leads to another round or back to the lobby.
 * Opening a set clears the network record first, so the counts of requests belong to that set
 * alone.
 */
#include "PlayTest.h"
#include "screens/game/PantallaPractica.h"

namespace kwizendor {
namespace {

using namespace support;

constexpr const char* GROUP = "dame_grupo_preguntas";

struct Practice : PlayTest {
    void open(int category) {
        app.network().clearRecord();
        app.open(PantallaPractica::createScene("en", category));
    }
};

TEST_F(Practice, AMixedSetFetchesWhatIsMissingAndRunsThroughTheCategories) {
    for (const int category : {1, 2, 4, 6, 7})
        cacheQuestions(category, 1);
    open(0);
    EXPECT_EQ(posted(GROUP, "categoria"), (std::vector{3, 5}));

    for (int category = 1; category <= 7; ++category)
        EXPECT_EQ(answer(app, category <= 5).categoria, category);
    EXPECT_TRUE(app.sees(literal("Right answers: 5. Another round?")));
    EXPECT_EQ(posts(TestNetwork::ANY), 2U) << "the answers stay on the device";
    EXPECT_TRUE(stored().isNull());

    app.tap(text("aceptar"));
    answerSet(app, 1, 6);
    EXPECT_TRUE(app.sees(literal("Right answers: 1. Another round?")));
    app.tap(text("cancelar"));
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

TEST_F(Practice, OneCategoryNeedsEightCachedQuestionsAndTakesSeven) {
    cacheQuestions(2, 8);
    open(2);
    EXPECT_EQ(posts(GROUP), 0U);
    EXPECT_EQ(cached(2), 1);

    // At most seven are cached now, one left over and six new, so a group has to be fetched.
    cacheQuestions(2, 6);
    open(2);
    EXPECT_EQ(posts(GROUP), 1U);
    EXPECT_EQ(awaitQuestion(app).categoria, 2);
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

TEST_F(Practice, FailedAndFruitlessGroupsShareOneLimit) {
    const struct {
        int lost;
        const char* message;
    } cases[] = {{0, "error_preguntas"}, {10, "error_preguntas"}, {22, "ERROR_CONEXION"}};
    // Lost and empty groups add up: 10 lost and 12 empty make 22. The connection is blamed in the
    // case where all 22 were lost.
    for (const auto& [lost, message] : cases) {
        app.network().clearRules();
        if (lost > 0)
            app.network().drop(GROUP, lost);
        app.network().answer(GROUP, {{"preguntas", engine::ValueList{}}});
        open(4);
        EXPECT_EQ(posts(GROUP), 22U);
        EXPECT_TRUE(app.sees(text(message))) << app.describe();
        app.tap(text("aceptar"));
        EXPECT_TRUE(app.showing<PantallaPrincipal>());
    }
}

TEST_F(Practice, EveryGroupThatBringsAQuestionStartsTheCountAgain) {
    // The rules are used up in order: 21 losses, then a group cut to one question, eight times
    // over. That is 168 losses for the eight questions needed, but never 22 in a row.
    for (int group = 0; group < 8; ++group) {
        app.network().drop(GROUP, 21);
        app.network().edit(
            GROUP, [](auto& answer) { answer["preguntas"] = engine::ValueList{answer["preguntas"].asList().front()}; },
            1);
    }
    open(4);
    EXPECT_EQ(awaitQuestion(app).categoria, 4);
}

TEST_F(Practice, TheBackKeyWaitsForTheAdvertisement) {
    // With no word from the host, the advertisement after the set counts as open, and the back key
    // does nothing until the reply.
    app.host().script("mostrarPublicidadCompleta", "");
    open(1);
    answerSet(app, 7);
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaPractica>());

    bridge::bridge().reply("resetearPubliCompleta", {});
    app.settle();
    app.pressBack();
    EXPECT_TRUE(app.showing<PantallaPrincipal>());
}

} // namespace
} // namespace kwizendor
