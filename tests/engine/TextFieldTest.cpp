/*
 * Types into text fields on a running stage and checks what they report, show and do with the
 * focus. Events reach a field only while it has the focus, which the tests give it by a tap within
 * its bounds. Changes and returns are collected by callbacks that addField() installs, so the
 * tests compare the sequence of reports and not just the final text.
 */
#include "StageFixture.h"
#include "engine/Capture.h"
#include "engine/TextField.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TextFieldTest : public StageFixture {
protected:
    /// From x = 160 to 560.
    TextField& addField(float y, TextField::Options options = {}) {
        options.size = {400, 80};
        TextField& field = scene->add(make<TextField>(std::move(options)));
        field.setPosition({360, y});
        field.onChanged = [this](const std::string& text) { changes.push_back(text); };
        field.onReturn = [this] { ++returns; };
        return field;
    }

    std::vector<std::string> changes;
    int returns = 0;
};

TEST_F(TextFieldTest, EditsByCharactersUpToItsLimit) {
    // Each case starts from "año" with the caret at the end, and lists one text per reported
    // change. Keys that alter nothing, such as Backspace at the start or Delete at the end, report
    // nothing. Typing "ééé" fits only two more characters into the five, and the "x" after it is
    // dropped without a report. Text still being composed, marked true, isn't reported until it is
    // committed.
    const struct {
        std::vector<InputEvent> typed;
        std::vector<std::string> changes;
    } cases[] = {
        {{Key::Backspace, Key::Backspace}, {"añ", "a"}},
        {{Key::Left, Key::Left, Key::Delete, Key::Right, TextEvent{"€"}}, {"ao", "ao€"}},
        {{Key::Home, Key::Backspace, Key::Left, TextEvent{"¿"}, Key::End, Key::Delete, Key::Right}, {"¿año"}},
        {{TextEvent{"ééé"}, TextEvent{"x"}}, {"añoéé"}},
        {{TextEvent{"\r\n\x01z\n"}}, {"año z"}},
        {{TextEvent{"\xFF"}}, {"año\uFFFD"}},
        {{TextEvent{"´", true}, TextEvent{"´e", true}, TextEvent{"é"}}, {"añoé"}},
    };
    TextField& field = addField(600, {.maxLength = 5});
    tap({360, 600});
    for (const auto& each : cases) {
        changes.clear();
        // Setting the text from code isn't reported as a change, so the list holds only what the
        // typing caused.
        field.setText("año");
        for (const InputEvent& event : each.typed)
            input(event);
        EXPECT_EQ(changes, each.changes);
    }
}

TEST_F(TextFieldTest, ATouchPlacesTheCaret) {
    for (const bool password : {false, true}) {
        scene->detachChildren();
        TextField& field = addField(600, {.password = password});
        field.setText("ñu");
        // The field begins at x = 160, so this lands before the first character, and the tap at
        // 550 lands far beyond the last. The password round needs the same result although other
        // shapes are drawn.
        tap({165, 600});
        input(TextEvent{"<"});
        tap({550, 600});
        input(TextEvent{">"});
        EXPECT_EQ(field.text(), "<ñu>");
    }
}

TEST_F(TextFieldTest, TabMovesOnAndTheReturnKeyReturnsOrEndsTheEditing) {
    TextField& first = addField(900);
    addField(800).setVisible(false);
    TextField& last = addField(700);
    // The hidden field takes no focus when tapped, and Tab later passes over it.
    tap({360, 800});
    EXPECT_EQ(stage.focus(), nullptr);

    tap({360, 900});
    input(Key::Tab);
    EXPECT_EQ(stage.focus(), &last);
    // Tab wraps round from the last field to the first, and it doesn't count as a return.
    input(Key::Tab);
    EXPECT_EQ(stage.focus(), &first);
    EXPECT_EQ(returns, 0);
    input(Key::Return);
    EXPECT_EQ(returns, 1);
    EXPECT_EQ(stage.focus(), &first);

    first.onReturn = nullptr;
    input(Key::Return);
    EXPECT_EQ(stage.focus(), nullptr) << "without a handler the return key ends the editing";
    EXPECT_EQ(returns, 1);
}

TEST_F(TextFieldTest, LosesTheKeyboardWhenOutOfReach) {
    const std::function<void(Node&)> cases[] = {
        [](Node& field) { field.setVisible(false); },
        [](Node& field) {
            field.setPosition({2000, 600});
        },
        [](Node& field) { field.detach(); },
        [this](Node&) {
            tap({10, 10});
        },
    };
    for (const auto& putOutOfReach : cases) {
        // Made anew for each way of losing the focus, so the expected single gain and single loss
        // belong to this field alone.
        std::vector<bool> focus;
        TextField& field = addField(600);
        field.onFocusChanged = [&](bool focused) { focus.push_back(focused); };
        tap({360, 600});
        putOutOfReach(field);
        // In the frame in which it went, too.
        stage.post(Key::Return);
        // No frame has passed since the field was hidden, moved or detached, so these events are
        // waiting when the stage next runs. They must still not reach it.
        stage.post(TextEvent{"x"});
        stage.advance(FRAME);
        EXPECT_THAT(focus, ElementsAre(true, false));
    }
    EXPECT_THAT(changes, IsEmpty());
    EXPECT_EQ(returns, 0);
}

TEST_F(TextFieldTest, APasswordShowsOnlyItsLength) {
    TextField& field = addField(600, {.password = true});
    const auto looks = [&](std::string text) {
        field.setText(std::move(text));
        return Capture(0.5F).pixels();
    };
    // The texts differ in width, and "ñ" takes two bytes, so equal pixels mean that characters are
    // counted and not bytes. The field was never tapped, so no caret disturbs the comparison.
    EXPECT_TRUE(looks("WWW") == looks("iñi"));
    EXPECT_FALSE(looks("WWW") == looks("WWWW"));
}

TEST_F(TextFieldTest, ALongLineScrollsToItsBlinkingCaretAndStaysInside) {
    addField(600);
    tap({360, 600});
    // The letters overflow the 400 units many times. The trailing spaces keep them away from the
    // caret, so white at x = 542 can only be the caret itself.
    input(TextEvent{std::string(100, 'W') + "   "});
    const Capture lit;
    EXPECT_EQ(lit.colorAt({542, 600}), WHITE);
    // The field starts at x = 160, so this covers everything to its left and the first 10 units
    // inside it.
    for (float x = 0; x < 170; ++x)
        ASSERT_EQ(lit.colorAt({x, 600}), BLACK) << x;
    wait(0.6s);
    EXPECT_EQ(Capture().colorAt({542, 600}), BLACK);
}

} // namespace
} // namespace engine
