/*
 * Checks the queues of quiz questions kept in the local store, one text for each purpose, language
 * and category. Saving appends records to that text, and taking removes them from the front and
 * parses them back. Since fields and records are divided by plain marks, much of the testing
 * concerns texts that contain those marks and records that are incomplete.
 */
#include "core/BDLocal.h"
#include "core/CoreTest.h"
#include "core/FicheroPreguntas.h"
#include "core/FicheroPreguntasValidar.h"

namespace kwizendor {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::IsEmpty;
using QuestionCache = CoreTest;

constexpr int CATEGORY = 3;
// The key under which the queue for language "en" and category 3 is stored; it has to change along
// with CATEGORY.
constexpr const char* KEY = "preguntas_en_3";

Pregunta question(int id) {
    return {id, CATEGORY, "Which?", "a", "b", "c", "d", 2, "Ana"};
}

// The member pointer chooses which text field to replace, so one helper can plant a text in any of
// them.
Pregunta questionWith(std::string Pregunta::*field, const std::string& text) {
    auto changed = question(9);
    changed.*field = text;
    return changed;
}

void save(const std::vector<Pregunta>& questions) {
    FicheroPreguntas::guardarPreguntas(questions, CATEGORY, "en");
}

int count() {
    return FicheroPreguntas::obtenerNumPreg(CATEGORY, "en");
}

std::vector<Pregunta> take(int n) {
    return FicheroPreguntas::obtenerPreguntas(CATEGORY, "en", n);
}

TEST_F(QuestionCache, QuestionsComeOutInTheOrderSaved) {
    EXPECT_THAT(take(1), IsEmpty());
    save({question(1), question(2), question(3)});
    // Saving nothing must leave the queue as it is, without an empty record: the count below is 3
    // + 2.
    save({});
    save({question(4), question(5)});
    EXPECT_EQ(count(), 5);

    EXPECT_THAT(take(0), IsEmpty());
    EXPECT_THAT(take(4), ElementsAre(question(1), question(2), question(3), question(4)));
    // Asking for more than is left returns the rest, here one question, and empties the queue.
    EXPECT_THAT(take(4), ElementsAre(question(5)));
    EXPECT_EQ(count(), 0);

    save({question(6), question(7)});
    // A negative number takes everything.
    EXPECT_THAT(take(-1), ElementsAre(question(6), question(7)));
}

TEST_F(QuestionCache, TheStoredTextHoldsNeitherCategoryNorErrorCounts) {
    auto reported = question(1);
    // The category is not stored but supplied by the queue: saved with 7, the question comes back
    // with 3, and its error count is back at the default.
    reported.categoria = 7;
    reported.error4 = 12;
    const auto anonymous = questionWith(&Pregunta::autor, "");
    save({reported, anonymous});

    EXPECT_EQ(BDLocal::getStringForKey(KEY), "1@d_d@Which?@d_d@a@d_d@b@d_d@c@d_d@d@d_d@2@d_d@Ana#p_p#"
                                             "9@d_d@Which?@d_d@a@d_d@b@d_d@c@d_d@d@d_d@2@d_d@");
    EXPECT_THAT(take(2), ElementsAre(question(1), anonymous));
}

TEST_F(QuestionCache, EachPurposeLanguageAndCategoryHasItsOwnQueue) {
    FicheroPreguntasValidar::guardarPreguntas({question(1)}, CATEGORY, "en");
    // "en_us" begins like "en" but must not be counted with it.
    FicheroPreguntas::guardarPreguntas({question(2)}, CATEGORY, "en_us");
    FicheroPreguntas::guardarPreguntas({question(3)}, CATEGORY + 1, "en");

    EXPECT_EQ(count(), 0);
    EXPECT_NE(BDLocal::getStringForKey("preguntas_validar_en_3"), "");
    EXPECT_EQ(FicheroPreguntasValidar::obtenerNumPreg(CATEGORY, "en"), 1);
    EXPECT_THAT(FicheroPreguntasValidar::obtenerPreguntas(CATEGORY, "en", 5), ElementsAre(question(1)));
}

TEST_F(QuestionCache, AQuestionThatWouldNotReadBackIsLeftOut) {
    // A whole mark inside a text would split it. Half a mark at the end is as bad: "half@d_d"
    // followed by "@d_d@" is cut after "half" and leaves "d_d@" in the next field. A zero byte
    // would end the deciphered text early.
    for (const auto& unsafe : {
             questionWith(&Pregunta::res4, "d@d_d@1"),
             questionWith(&Pregunta::pregunta, "one#p_p#two"),
             questionWith(&Pregunta::res1, "half@d_d"),
             questionWith(&Pregunta::autor, "half#p_p"),
             questionWith(&Pregunta::res2, "cut\0here"s),
         }) {
        save({question(1), unsafe, question(2)});
        EXPECT_EQ(count(), 2);
        EXPECT_THAT(take(-1), ElementsAre(question(1), question(2)));
    }

    // Pieces that do not complete a mark with what follows are kept.
    const auto harmless = questionWith(&Pregunta::pregunta, "@d_d is not #p_p");
    save({harmless});
    EXPECT_THAT(take(1), ElementsAre(harmless));
}

TEST_F(QuestionCache, AShortRecordIsTakenButNotReturned) {
    // This text already ends with a record mark, and saving adds another, so an empty record
    // stands between them. The count is therefore 4: the short one, the empty one and the two
    // questions.
    BDLocal::setStringForKey(KEY, "7@d_d@cut short#p_p#");
    save({question(1), question(2)});
    EXPECT_EQ(count(), 4);

    // Takes the short record, the empty one and question 1, but returns only the one that can be
    // parsed.
    EXPECT_THAT(take(3), ElementsAre(question(1)));
    EXPECT_THAT(take(1), ElementsAre(question(2)));
}

} // namespace
} // namespace kwizendor
