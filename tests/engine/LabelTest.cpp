/*
 * Compares what a Label reports about its layout with what is really drawn. The tests put one
 * label at a time in the middle of the fixture's scene, then check its size, ink bounds and drawn
 * size, or read pixels back through a Capture. Coordinates are in scene units with y growing
 * upwards, whatever the density of the capture.
 */
#include "StageFixture.h"
#include "engine/Capture.h"
#include "engine/Label.h"

#include <algorithm>

namespace engine {
namespace {

const std::string SENTENCE = "The quick brown fox jumps over the lazy dog";

class LabelTest : public StageFixture {
protected:
    // Clears the scene first, so a capture shows this label alone. A reference from an earlier
    // call should not be used after the next one.
    Label& place(std::string text, TextStyle style) {
        scene->detachChildren();
        Label& label = scene->add(make<Label>(std::move(text), std::move(style)));
        label.setPosition(SCREEN.centre());
        return label;
    }

    /// The rectangle around every pixel that is not black.
    static Rect painted(float density) {
        const Capture capture(density);
        // Starts at the far corner, so that the first painted pixel pulls it in.
        Vec2 low{SCREEN.width, SCREEN.height};
        Vec2 high;
        for (int row = 0; row < capture.height(); ++row)
            for (int column = 0; column < capture.width(); ++column) {
                // Takes the middle of the pixel and converts it to scene units. At a density of
                // 0.5625, column 0 stands for x = 0.5 / 0.5625, about 0.89.
                const Vec2 at = Vec2{static_cast<float>(column) + 0.5F, static_cast<float>(row) + 0.5F} * (1 / density);
                if (capture.colorAt(at) != BLACK) {
                    low = {std::min(low.x, at.x), std::min(low.y, at.y)};
                    high = {std::max(high.x, at.x), std::max(high.y, at.y)};
                }
            }
        return {low, {high.x - low.x, high.y - low.y}};
    }
};

TEST_F(LabelTest, WithoutABoxIsAsLargeAsItsText) {
    Label& label = place("Hello", {.size = 40});
    const Size one = label.size();
    label.setText("HelloHello\nHello");
    EXPECT_NEAR(label.size().width, 2 * one.width, 1);
    EXPECT_GT(label.size().height, 2 * one.height);
    label.setText("");
    EXPECT_EQ(label.size().width, 0);
}

TEST_F(LabelTest, AlignsInItsBox) {
    // The box is centred on (360, 640) and so spans 160 to 560 across and 540 to 740 upwards. An
    // "H" whose middle is at 175 therefore sits against the left edge.
    const struct {
        HAlign horizontal;
        VAlign vertical;
        Vec2 centre;
    } cases[] = {{HAlign::Left, VAlign::Top, {175, 720}},
                 {HAlign::Centre, VAlign::Centre, {360, 640}},
                 {HAlign::Right, VAlign::Bottom, {545, 560}}};
    for (const auto& each : cases)
        for (const bool singleLine : {false, true}) {
            const Label& label = place("H", {.size = 40,
                                             .box = {400, 200},
                                             .hAlign = each.horizontal,
                                             .vAlign = each.vertical,
                                             .singleLine = singleLine});
            EXPECT_NEAR(label.inkBounds().centre().x, each.centre.x, 3);
            EXPECT_NEAR(label.inkBounds().centre().y, each.centre.y, 3);
        }
}

TEST_F(LabelTest, WrapsThenShrinksAndOnlyThenCutsOff) {
    // The two sizes are the limits for drawnSize(); where they are equal, the size is exact. Text
    // of size 40 shrinks no further than 22, and only there are lines cut off. A box height of 0
    // sets no limit downwards, so 60 letters without a space break across lines at full size,
    // while a long word in a box with a height shrinks instead.
    const struct {
        const char* name;
        std::string text;
        TextStyle style;
        float smallest;
        float largest;
        bool cutOff;
    } cases[] = {
        {"wraps", SENTENCE, {.size = 40, .box = {300, 200}}, 40, 40, false},
        {"grows downwards", std::string(60, 'a'), {.size = 40, .box = {300, 0}}, 40, 40, false},
        {"shrinks", SENTENCE, {.size = 40, .box = {300, 70}}, 26, 33, false},
        {"keeps a word whole", "Incomprehensibilities", {.size = 40, .box = {300, 200}}, 28, 34, false},
        {"keeps to one line", SENTENCE, {.size = 40, .box = {600, 200}, .singleLine = true}, 28, 34, false},
        {"cuts lines off", SENTENCE + SENTENCE, {.size = 40, .box = {300, 60}}, 22, 22, true},
        {"cuts one line off", SENTENCE, {.size = 40, .box = {300, 200}, .singleLine = true}, 22, 22, true},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        const Label& label = place(each.text, each.style);
        EXPECT_GE(label.drawnSize(), each.smallest);
        EXPECT_LE(label.drawnSize(), each.largest);
        EXPECT_EQ(label.isCutOff(), each.cutOff);
        // Allows 2 units for the soft edges of letters. The two corners checked, lower left and
        // upper right, cover all four sides.
        const Rect room = label.bounds().grown({2, 2});
        EXPECT_TRUE(room.contains(label.inkBounds().origin));
        EXPECT_TRUE(room.contains({label.inkBounds().right(), label.inkBounds().top()}));
    }
}

TEST_F(LabelTest, IsDrawnWhereItsInkIsInEveryWindow) {
    Label& label = place(SENTENCE, {.size = 40, .box = {300, 300}, .hAlign = HAlign::Centre});
    // The reported ink has to take the scale into account as well.
    label.setScale(1.5F);
    const Rect ink = label.inkBounds();
    // At the lower density a pixel is about 1.8 units wide, which the tolerance of 3 allows for.
    for (const float density : {0.5625F, 1.0F}) {
        const Rect seen = painted(density);
        EXPECT_NEAR(seen.left(), ink.left(), 3);
        EXPECT_NEAR(seen.right(), ink.right(), 3);
        EXPECT_NEAR(seen.top(), ink.top(), 3);
        EXPECT_NEAR(seen.bottom(), ink.bottom(), 3);
    }
}

TEST_F(LabelTest, DrawsAnewInAnotherColour) {
    // At this size the stroke of the "I" covers the middle of the screen, where the colour is
    // read.
    Label& label = place("I", {.size = 200, .color = RED});
    EXPECT_EQ(Capture().colorAt(SCREEN.centre()), RED);
    // The label has already been drawn in red, so an image kept from that time must not be used
    // again.
    label.setColor(GREEN);
    EXPECT_EQ(Capture().colorAt(SCREEN.centre()), GREEN);
}

TEST_F(LabelTest, DrawsEmojiInTheirOwnColours) {
    // White text on black: any coloured pixel comes from the emoji font.
    for (const char* text : {"🎉", "😀", "Ana 👍🏽"}) {
        const Label& label = place(text, {.size = 120, .color = WHITE});
        const Capture capture;
        const Rect ink = label.inkBounds();
        int coloured = 0;
        for (float y = ink.bottom(); y < ink.top(); y += 2)
            for (float x = ink.left(); x < ink.right(); x += 2) {
                const Color seen = capture.colorAt({x, y});
                // White, grey and black have equal channels, so the soft edges of white text
                // differ by nothing. A spread above 60 needs real colour.
                coloured +=
                    std::max({seen.red, seen.green, seen.blue}) - std::min({seen.red, seen.green, seen.blue}) > 60;
            }
        EXPECT_GT(coloured, 100) << text;
    }
}

TEST_F(LabelTest, DrawsWhateverItIsGiven) {
    // Invalid UTF-8, a zero byte within the text (hence the explicit length of 7), right-to-left
    // and Chinese characters, and one very long word. The font does not exist either, yet
    // something must be painted each time.
    for (const std::string& text : {std::string("bad \xFF\xC3"), std::string("nul\0nul", 7), std::string("שלום 漢字"),
                                    std::string(20'000, 'W')}) {
        place(text, {.font = "absent.ttf"});
        EXPECT_FALSE(painted(0.25F).size.isEmpty()) << text.substr(0, 10);
    }
}

} // namespace
} // namespace engine
