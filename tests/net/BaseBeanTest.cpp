/*
 * Checks the JSON messages exchanged with the server: how a bean writes its members, reads them
 * back by type and reacts to text it can't read. Beans are mostly made from literal JSON by
 * read(), then queried or serialized again. Members and the envelope are treated apart, so a
 * failed reading changes the outcome that a bean reports but not the members it already had.
 */
#include "engine/Files.h"
#include "net/BaseBean.h"
#include "net/ExerciseBeans.h"
#include "net/NetTest.h"

#include <filesystem>

namespace kwizendor {
namespace {

using BaseBeanTest = NetTest;

TEST_F(BaseBeanTest, WritesItsMembersInOrderAndThenTheEnvelope) {
    BaseBean bean;
    EXPECT_EQ(bean.serialize(), "{" + ENVELOPE);

    // The second action replaces the first in its place, an empty idFB is still written, and
    // accented letters stay as they are while quotes and line breaks are escaped.
    bean.setAccion("login").setAccion("ding").setIdUsuario(-1).setIdFb({}).set("texto", "¡\"sí\"\n");
    const std::string expected = R"({"accion":"ding","idUsuario":-1,"idFB":"","texto":"¡\"sí\"\n",)" + ENVELOPE;
    EXPECT_EQ(bean.serialize(), expected);
    // Writing leaves the bean as it was, so the envelope doesn't pile up on a second call.
    EXPECT_EQ(bean.serialize(), expected);
}

TEST_F(BaseBeanTest, TheFirstOfTwoMembersCountsAndASetterReplacesBoth) {
    auto bean = read<BaseBean>(R"({"a":1,"ab":2,"a":3,"token":"stale","a":4})");
    EXPECT_EQ(bean.getInt("a"), 1);
    // The setter must deal with the later duplicates too, and "ab" shows that names are compared
    // whole.
    bean.set("a", 5);
    EXPECT_EQ(bean.getInt("a"), 5);
    EXPECT_EQ(bean.getInt("ab"), 2);
    // The first of two equal members counts, so a stale token written ahead of the envelope would
    // win. Reading "my-token" shows that it was left out.
    EXPECT_EQ(read<BaseBean>(bean.serialize()).getTexto("token"), "my-token");
}

TEST_F(BaseBeanTest, EachReadingTakesOnlyItsOwnTypes) {
    // A fallback that differs from the expected numbers, so a failed reading can't pass for a real
    // 0.
    constexpr int ABSENT = -7;
    constexpr int MAX = std::numeric_limits<int>::max();
    // A number beyond int is refused by numero(), while a text beyond it stops at the maximum.
    // Texts are read up to the first character that doesn't fit: " -3x" gives -3 and "x3" gives 0.
    // largo() takes both kinds in 64 bits and gives 0 for the rest.
    const struct {
        std::string json;
        int number;
        int numericText;
        int either;
        std::int64_t wide;
        std::string text;
    } cases[] = {
        {"12", 12, ABSENT, 12, 12, "absent"},
        {"-2147483648", -MAX - 1, ABSENT, -MAX - 1, -MAX - 1, "absent"},
        {"2147483648", ABSENT, ABSENT, ABSENT, 2147483648, "absent"},
        {R"("12")", ABSENT, 12, 12, 12, "12"},
        {R"(" -3x")", ABSENT, -3, -3, -3, " -3x"},
        {R"("x3")", ABSENT, 0, 0, 0, "x3"},
        {R"("")", ABSENT, 0, 0, 0, ""},
        {R"("5000000000")", ABSENT, MAX, MAX, 5000000000, "5000000000"},
        {"3.5", ABSENT, ABSENT, ABSENT, 0, "absent"},
        {"true", ABSENT, ABSENT, ABSENT, 0, "absent"},
        {"null", ABSENT, ABSENT, ABSENT, 0, "absent"},
        {"[1]", ABSENT, ABSENT, ABSENT, 0, "absent"},
        {R"({"v":1})", ABSENT, ABSENT, ABSENT, 0, "absent"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.json);
        const auto bean = read<BaseBean>(R"({"v":)" + c.json + "}");
        const ValorJson value = bean.miembro("v");
        EXPECT_EQ(value.numero(ABSENT), c.number);
        EXPECT_EQ(value.textoNumerico(ABSENT), c.numericText);
        EXPECT_EQ(value.entero(ABSENT), c.either);
        EXPECT_EQ(value.largo(), c.wide);
        EXPECT_EQ(value.texto("absent"), c.text);
        // Only a list has a count; an object with one member gives 0.
        EXPECT_EQ(value.cuantos(), c.json == "[1]" ? 1 : 0);
    }
}

TEST_F(BaseBeanTest, AMessageThatNamesNobodyIsAboutThePlayer) {
    EXPECT_EQ(read<BaseBean>(R"({"idUsuario":"7"})").getIdUsuario(), 7);
    EXPECT_EQ(read<BaseBean>(R"({"idUsuario":0})").getIdUsuario(), 0);
    // Null counts as not named, whereas the 0 above is a user id in its own right.
    EXPECT_EQ(read<BaseBean>(R"({"idUsuario":null})").getIdUsuario(), PLAYER);
    EXPECT_EQ(BaseBean().getIdUsuario(), PLAYER);
}

TEST_F(BaseBeanTest, AnUnreadableTextFailsTheEnvelopeAndKeepsTheMembers) {
    // Half a million nested lists would exhaust the stack of a parser that calls itself for each
    // level without a limit.
    constexpr std::size_t DEEP = 500'000;
    const std::string nested = R"({"a":)" + std::string(DEEP, '[') + std::string(DEEP, ']') + "}";
    // Besides broken text, this holds valid JSON that isn't an object, two objects in a row and a
    // number too large for a double.
    for (const std::string& text :
         std::vector<std::string>{"", "<html>", "[]", "7", "null", R"({"a":2)", "{}{}", R"({"a":99e308})", nested}) {
        SCOPED_TRACE(text.substr(0, 20));
        auto bean = read<BaseBean>(R"({"correcto":"true","mensaje":"hola","a":1})");
        EXPECT_FALSE(bean.deserialize(text));
        EXPECT_FALSE(bean.getCorrecto());
        EXPECT_EQ(bean.getMensaje(), "ERROR_CONEXION");
        // Some of these texts give "a" a new value before they break off, so nothing may be taken
        // over until the whole text has been read.
        EXPECT_EQ(bean.getInt("a"), 1);

        // A later good text clears the failure, so a bean can be used again.
        EXPECT_TRUE(bean.deserialize(R"({"correcto":"true"})"));
        EXPECT_TRUE(bean.getCorrecto());
    }
}

TEST_F(BaseBeanTest, CopiesAreIndependentAndOutliveTheirSource) {
    auto source = std::make_unique<BaseBean>(read<BaseBean>(R"({"nombre":"a text too long to be kept inline"})"));
    BaseBean copy;
    copy = *source;
    source->set("nombre", "changed");
    const BaseBean moved = std::move(*source);
    // The source is destroyed before the others are read, so a copy that still pointed into its
    // text would show up here.
    source.reset();
    EXPECT_EQ(copy.getTexto("nombre"), "a text too long to be kept inline");
    EXPECT_EQ(moved.getTexto("nombre"), "changed");
}

TEST_F(BaseBeanTest, EveryBeanSurvivesTheFuzzCorpusWholeOrCutShort) {
    int inputs = 0;
    for (const auto& file : std::filesystem::directory_iterator(FUZZ_CORPUS)) {
        SCOPED_TRACE(file.path().string());
        const std::string text = engine::Files::read(file.path()).value();
        EXPECT_NO_THROW(exerciseBeans(text));
        // Cutting at half the bytes can split a member, an escape or a character.
        EXPECT_NO_THROW(exerciseBeans(text.substr(0, text.size() / 2)));
        ++inputs;
    }
    // An empty corpus folder would otherwise let the test pass without trying anything.
    EXPECT_GT(inputs, 0);
}

} // namespace
} // namespace kwizendor
