/*
 * Checks the helpers that put things on the screen: sprites from a sheet, board tokens, button and
 * frame animations, input fields and particles. Tests write a small sheet into the assets, build
 * nodes in a running scene and advance the stage by fixed steps, so the timing does not depend on
 * the real clock. Results are read from the nodes themselves, by picture name, size, scale or
 * particle count.
 */
#include "core/GraphicsTest.h"
#include "core/Particulas.h"
#include "core/Utilidades.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "engine/TextField.h"

namespace kwizendor {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class ScreenHelpers : public GraphicsTest {
protected:
    /// Each frame is 2 by 2.
    void loadSheet(std::initializer_list<const char*> names) {
        engine::ValueMap frames;
        // All frames show the same corner of the picture, so only their names tell them apart.
        // Their size of 2 also differs from the 4 of the whole picture, which shows whether a
        // sprite came from the sheet or from the file.
        for (const char* name : names)
            frames[name] = engine::ValueMap{{"x", 0},    {"y", 0},   {"width", 2},     {"height", 2},
                                            {"left", 0}, {"top", 0}, {"fullWidth", 2}, {"fullHeight", 2}};
        engine::writePropertyList(assets.file("sheet.plist"), {{"texture", "white.png"}, {"frames", frames}});
        // Registers the sheet; this has to happen before a sprite is created from one of its
        // frames.
        Utilidades::crearFicheroPlist("sheet.plist");
    }

    /// What the sprite shows in the middle of each of the next tenths of a second, while it is in the scene.
    std::vector<std::string> watch(const engine::Sprite& sprite, int tenths) {
        std::vector<std::string> shown;
        for (int i = 0; i < tenths; ++i) {
            // Half a step before and half after each reading puts it at 0.05, 0.15 and so on, away
            // from the moments when a frame of 0.1 s changes.
            stage.advance(0.05s);
            // A sprite that has removed itself has no parent, so it adds no name. The caller must
            // hold on to it, since it is still read after leaving the scene.
            if (sprite.parent())
                shown.push_back(sprite.pictureName());
            stage.advance(0.05s);
        }
        return shown;
    }
};

TEST_F(ScreenHelpers, ASpriteComesFromASheetOrElseFromItsFile) {
    loadSheet({"frame.png"});
    EXPECT_EQ(Utilidades::createImgDePlist("frame.png")->size(), (engine::Size{2, 2}));
    EXPECT_THAT(logLines, IsEmpty());

    EXPECT_EQ(Utilidades::createImgDePlist("white.png")->size(), (engine::Size{4, 4}));
    EXPECT_THAT(logLines, ElementsAre("no exite la imagen white.png en ningun plist"));
}

TEST_F(ScreenHelpers, ATokenOffTheBoardStandsOnTheFirstSquare) {
    loadSheet({"ficha2_1.png", "ficha2_49.png"});
    EXPECT_EQ(Utilidades::createFichaDePlist(2, 49)->pictureName(), "ficha2_49.png");
    // The board runs from 1 to 49, and numbers on either side of it use the token of square 1.
    for (const int square : {0, 50, -3})
        EXPECT_EQ(Utilidades::createFichaDePlist(2, square)->pictureName(), "ficha2_1.png") << square;
}

TEST_F(ScreenHelpers, AButtonComesBackToItsRestScaleHoweverOftenItIsTouched) {
    constexpr engine::Vec2 REST{1.5F, 0.5F};
    auto& button = scene->add(engine::make<engine::Node>()).setScale(REST);

    Utilidades::animacionBoton(button);
    stage.advance(0.05s);
    // The touch adds 0.2 to each axis rather than multiplying: 1.5 becomes 1.7 and 0.5 becomes
    // 0.7.
    EXPECT_FLOAT_EQ(button.scale().x, 1.7F);
    EXPECT_FLOAT_EQ(button.scale().y, 0.7F);

    // Each touch comes 0.03 s after the last, while the button is still enlarged. If that scale
    // were taken as the rest scale, the button would grow with every touch.
    for (int touch = 0; touch < 10; ++touch) {
        Utilidades::animacionBoton(button);
        stage.advance(0.03s);
    }
    stage.advance(0.1s);
    EXPECT_EQ(button.scale(), REST);
}

TEST_F(ScreenHelpers, AnAnimationPlaysOnceAndRemovesItself) {
    loadSheet({"die_1.png", "die_2.png", "die_3.png"});
    const auto die = Utilidades::mostrarAnimacion(*scene, "die", {10, 20}, 3, 0.1s, 4);

    EXPECT_EQ(die->position(), (engine::Vec2{10, 20}));
    EXPECT_EQ(die->z(), 4);
    // Five readings give three names: after 0.3 s the sprite is out of the scene.
    EXPECT_THAT(watch(*die, 5), ElementsAre("die_1.png", "die_2.png", "die_3.png"));
}

TEST_F(ScreenHelpers, AnEndlessAnimationSkipsMissingFrames) {
    loadSheet({"die_2.png", "die_4.png"});
    const auto die = Utilidades::mostrarAnimacionInfinita(*scene, "die", {}, 4, 0.1s, 0);
    // Frames 1 and 3 are skipped without leaving a gap in time, and the third reading is the first
    // frame again.
    EXPECT_THAT(watch(*die, 3), ElementsAre("die_2.png", "die_4.png", "die_2.png"));

    // With no frame at all there is still a sprite, of size zero, and advancing the stage must
    // cope with it.
    const auto withoutFrames = Utilidades::mostrarAnimacionInfinita(*scene, "nothing", {}, 4, 0.1s, 0);
    stage.advance(1s);
    EXPECT_EQ(withoutFrames->size(), engine::Size{});
}

TEST_F(ScreenHelpers, OnlyAPasswordFieldHidesItsText) {
    for (const int kind : {0, 1, 2, 3}) {
        const auto field = Utilidades::campoInput("Name", {360, 640}, {400, 60}, 12, kind);
        EXPECT_EQ(field->options().password, kind == 1);
        EXPECT_EQ(field->options().maxLength, 12);
        // The position is the centre: 360 - 200 is 160 and 640 - 30 is 610.
        EXPECT_EQ(field->bounds(), (engine::Rect{{160, 610}, {400, 60}}));
    }
}

TEST_F(ScreenHelpers, TheExplosionBurstsAtOnceAndTheFlowerKeepsFlowing) {
    const auto& explosion = scene->add(Particulas::createExplosion());
    const auto& flower = scene->add(Particulas::createFlower());
    EXPECT_EQ(flower.position(), (engine::Vec2{360, 640}));

    // A hundred steps of 0.02 s make two seconds. The counts below allow a difference of one
    // particle, as they depend on summed fractions of time.
    for (int frame = 0; frame < 100; ++frame)
        stage.advance(0.02s);
    EXPECT_NEAR(explosion.particleCount(), 700, 1);
    EXPECT_NEAR(flower.particleCount(), 350, 1);
}

} // namespace
} // namespace kwizendor
