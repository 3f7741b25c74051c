/*
 * Draws sprites, packs, particles and captures, and compares single pixels of the result. Test
 * pictures are painted into the asset folder first, mostly in plain colours, so that one pixel
 * tells which file, frame or copy was drawn. Capture renders the stage at a chosen density, and
 * colorAt() takes positions in stage units from the lower left, while patches and sheet frames
 * count from the top left. Pixels that nothing covers are black, which is why a translucent colour
 * shows as its product with its alpha.
 */
#include "StageFixture.h"
#include "engine/Capture.h"
#include "engine/ColorLayer.h"
#include "engine/ListView.h"
#include "engine/ParticleEmitter.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "engine/backend/PixelPack.h"
#include "engine/backend/Png.h"

#include <SDL_image.h>
#include <fmt/core.h>
#include <png.h>

#include <functional>
#include <thread>
#include <tuple>

namespace engine {
namespace {

using testing::Each;
using testing::ElementsAre;

struct Patch {
    SDL_Rect area;
    Color color;
};

class SpriteTest : public StageFixture {
protected:
    /// Clear outside the patches, which are placed from the top left.
    void paint(const std::string& name, int width, int height, const std::vector<Patch>& patches) {
        // A new surface is all zeros and therefore clear. SDL_FillRect overwrites instead of
        // blending, so a later patch replaces an earlier one, alpha included.
        const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
            SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32), &SDL_FreeSurface);
        for (const auto& [area, color] : patches)
            SDL_FillRect(surface.get(), &area,
                         SDL_MapRGBA(surface->format, color.red, color.green, color.blue, color.alpha));
        const std::filesystem::path path = assets.file(name);
        create_directories(path.parent_path());
        // A failed assertion leaves paint() but not the test that called it.
        ASSERT_EQ(name.ends_with(".jpg") ? IMG_SaveJPG(surface.get(), path.c_str(), 100)
                                         : IMG_SavePNG(surface.get(), path.c_str()),
                  0);
    }
    void paint(const std::string& name, int width, int height, Color color) {
        paint(name, width, height, {{{0, 0, width, height}, color}});
    }
    /// One frame, 20 by 10 from (`x`, 0) of "sheet.png", trimmed out of 60 by 40.
    void loadSheet(const std::string& name, int x) {
        // The frame keeps 20 by 10 pixels out of 60 by 40, with 8 clear columns to its left and 4
        // clear rows above it.
        const ValueMap frame{{"x", x},    {"y", 0},   {"width", 20},     {"height", 10},
                             {"left", 8}, {"top", 4}, {"fullWidth", 60}, {"fullHeight", 40}};
        writePropertyList(assets.file(name), {{"texture", "sheet.png"}, {"frames", ValueMap{{"token.png", frame}}}});
        pictures.loadSheet(name);
    }
    /// With its lower left corner at that of the screen.
    Sprite& place(std::string_view name) {
        Sprite& sprite = scene->add(make<Sprite>(name));
        sprite.setAnchor({});
        return sprite;
    }
};

TEST_F(SpriteTest, IsAsLargeAsItsPictureAndCentred) {
    for (const std::string name : {"wide.png", "wide.jpg"}) {
        paint(name, 300, 40, WHITE);
        Node& sprite = scene->add(make<Sprite>(name)).setPosition({200, 100});
        // Centred on (200, 100), 300 by 40 reaches from x 50 to 350 and from y 80 to 120. The
        // pixel at x 49 is thus the first one outside.
        EXPECT_EQ(sprite.bounds(), (Rect{{50, 80}, {300, 40}})) << name;
        EXPECT_EQ(Capture().colorAt({50, 80}), WHITE) << name;
        EXPECT_EQ(Capture().colorAt({49, 80}), BLACK) << name;
        // The next picture has the same size and place, and would otherwise be drawn over this
        // one.
        sprite.detach();
    }
}

TEST_F(SpriteTest, MissingAndDamagedPicturesShowNothing) {
    paint("whole.png", 50, 50, RED);
    const std::string whole = *Files::read(assets.file("whole.png"));
    // 40 bytes hold the PNG signature (8) and the header chunk (25), then break off in the next
    // chunk. The size can still be read, but there are no pixels.
    Files::write(assets.file("cut.png"), whole.substr(0, 40));
    Files::write(assets.file("text.png"), "no picture");

    EXPECT_EQ(place("absent.png").size(), Size());
    EXPECT_EQ(place("text.png").size(), Size());
    Sprite& cut = place("cut.png");
    pictures.loadSheet("absent.plist");
    EXPECT_FALSE(cut.setEncodedPicture(whole.substr(0, 40)));
    EXPECT_EQ(Capture().colorAt({5, 5}), BLACK);
    // Sorted by name, not by when each was asked for. The cut picture is not listed.
    EXPECT_THAT(pictures.missing(), ElementsAre("absent.plist", "absent.png", "text.png"));

    // A sprite that has refused data must still accept a good picture.
    EXPECT_TRUE(cut.setEncodedPicture(whole));
    EXPECT_EQ(Capture().colorAt({5, 5}), RED);
}

TEST_F(SpriteTest, ATrimmedFrameKeepsItsPlaceAndALaterSheetWins) {
    paint("sheet.png", 40, 10, {{{0, 0, 20, 10}, RED}, {{20, 0, 20, 10}, GREEN}});
    loadSheet("first.plist", 0);
    EXPECT_EQ(place("token.png").size(), (Size{60, 40}));
    // The neighbouring frame must not bleed in at any scale.
    for (const float density : {1.0F, 0.5F, 2.0F}) {
        const Capture capture(density);
        // From the top left, the frame starts at (8, 4) in a picture 40 high. From the lower left
        // it covers x 8 to 28 and y 40 - 4 - 10 = 26 to 36. The points lie just inside two
        // opposite corners, then just outside the left and upper edges.
        EXPECT_THAT((std::vector{capture.colorAt({8, 26}), capture.colorAt({27.9F, 35.9F})}), Each(RED)) << density;
        EXPECT_THAT((std::vector{capture.colorAt({7.9F, 30}), capture.colorAt({10, 36})}), Each(BLACK)) << density;
    }

    // Defines "token.png" again, now from the green half of the sheet.
    loadSheet("second.plist", 20);
    place("token.png");
    EXPECT_EQ(Capture().colorAt({10, 30}), GREEN);

    // The earlier sprites would show through where the next one draws nothing.
    scene->detachChildren();
    // From x 30, a width of 20 reaches 50, beyond the sheet's 40.
    loadSheet("outside.plist", 30);
    place("token.png");
    EXPECT_EQ(Capture().colorAt({10, 30}), BLACK);
}

TEST_F(SpriteTest, BlendsByItsAlphaOpacityAndTint) {
    paint("veil.png", 10, 10, WHITE.withAlpha(102));
    Sprite& sprite = place("veil.png");
    // 102 / 255 is 0.4, so white on black gives 102. An opacity of 85, a third of 255, takes that
    // down to 34, and the green tint keeps only the green channel.
    EXPECT_EQ(Capture().colorAt({5, 5}), (Color{102, 102, 102}));
    sprite.setOpacity(85);
    sprite.setTint(GREEN);
    EXPECT_EQ(Capture().colorAt({5, 5}), (Color{0, 34, 0}));
    sprite.setTint(WHITE);
    EXPECT_EQ(Capture().colorAt({5, 5}), (Color{34, 34, 34}));
}

TEST_F(SpriteTest, StretchingKeepsTheCorners) {
    paint("box.png", 30, 30, {{{0, 0, 30, 30}, RED}, {{10, 10, 10, 10}, GREEN}});
    place("box.png").stretchTo({300, 100});
    const Capture capture;
    // The red border stays 10 wide, so green fills x 10 to 290 and y 10 to 90. Scaling the whole
    // picture evenly would have widened the border to 100 at the sides.
    EXPECT_THAT((std::vector{capture.colorAt({10, 10}), capture.colorAt({289, 89})}), Each(GREEN));
    EXPECT_THAT((std::vector{capture.colorAt({9, 50}), capture.colorAt({150, 90}), capture.colorAt({299, 99})}),
                Each(RED));
}

TEST_F(SpriteTest, ShrinksByAveragingAndTakesTheDenseCopyWhenEnlarged) {
    std::vector<Patch> stripes;
    // One column in four is white, the rest clear.
    for (int x = 0; x < 80; x += 4)
        stripes.push_back({{x, 0, 1, 80}, WHITE});
    paint("stripes.png", 80, 80, stripes);
    paint("2x/stripes.png", 160, 160, BLUE);
    place("stripes.png");
    // At a quarter of the size one pixel covers four columns, one of them white: 255 / 4 is about
    // 64. Taking the nearest column instead would give 0 or 255. At density 1, column 40 is itself
    // a white one.
    EXPECT_NEAR(Capture(0.25F).colorAt({40, 40}).red, 64, 2);
    EXPECT_EQ(Capture(1).colorAt({40, 40}), WHITE);
    // Above density 1 the copy under "2x" is taken, told by its blue.
    EXPECT_EQ(Capture(1.5F).colorAt({40, 40}), BLUE);
}

TEST_F(SpriteTest, KeepsWhatIsInUseAndABoundedAmountOfTheRest) {
    // A picture that has been let go of shows by being read from its file again.
    const auto shows = [&](std::string_view name) {
        Sprite& sprite = place(name);
        const Color color = Capture().colorAt({5, 5});
        sprite.detach();
        // Lets a frame pass after the sprite has gone, before the next step looks at what is still
        // kept.
        stage.advance(FRAME);
        return color;
    };
    // Loads the red picture, then changes the file to green behind its back. Red seen later
    // therefore comes from memory, and green from the file.
    const auto showThenRepaint = [&](const std::string& name) {
        paint(name, 720, 1280, RED);
        shows(name);
        paint(name, 720, 1280, GREEN);
    };
    showThenRepaint("used.png");
    showThenRepaint("unused.png");
    // Holds the picture without being in the scene, which is enough to save it from dropUnused().
    const auto user = make<Sprite>("used.png");
    pictures.dropUnused();
    EXPECT_EQ(shows("used.png"), RED);
    EXPECT_EQ(shows("unused.png"), GREEN);

    // Six more pictures of full screen size go through memory. After them "used.png" shows green,
    // so it was read from its file again.
    for (const std::string name : {"1.png", "2.png", "3.png", "4.png", "5.png", "6.png"}) {
        std::filesystem::copy(assets.file("unused.png"), assets.file(name));
        shows(name);
    }
    EXPECT_EQ(shows("used.png"), GREEN);
}

struct StoredPng {
    const char* what;
    int type;
    int depth;
    /// One row of two pixels, as stored.
    std::vector<std::uint8_t> row;
    Color left;
    Color right;
    bool interlaced = false;
};

/// PNG data of one row; a palette holds red and green, and green is clear when `type` has no alpha of its own.
std::string encodePng(const StoredPng& stored) {
    std::string bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &bytes,
        [](png_structp writing, png_bytep data, png_size_t count) {
            // libpng hands back the pointer given to png_set_write_fn(), here the string that
            // collects the output.
            static_cast<std::string*>(png_get_io_ptr(writing))->append(reinterpret_cast<char*>(data), count);
        },
        nullptr);
    png_set_IHDR(png, info, 2, 1, stored.depth, stored.type,
                 stored.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    std::array palette{png_color{255, 0, 0}, png_color{0, 255, 0}};
    std::array<png_byte, 2> alphas{255, 0};
    // Colour types other than the palette ignore both tables, so they are written for this one
    // alone.
    if (stored.type == PNG_COLOR_TYPE_PALETTE) {
        png_set_PLTE(png, info, palette.data(), 2);
        png_set_tRNS(png, info, alphas.data(), 2, nullptr);
    }
    // png_set_rows() wants pointers to mutable bytes, while `stored` is const. The copy and the
    // array of row pointers must live until png_write_png() has run.
    std::vector<std::uint8_t> row = stored.row;
    std::array rows{row.data()};
    png_set_rows(png, info, rows.data());
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

TEST_F(SpriteTest, ShowsPngDataOfEveryKind) {
    // Two bits hold four greys in steps of 85, so binary 10 is 170 and 11 is 255. White with alpha
    // 0x80 gives 128 over black. The palette row reads index 0, red, then index 1, a green that is
    // clear and shows black. When interlaced, the left pixel comes in the first pass and the right
    // one in the sixth.
    const std::vector<StoredPng> kinds{
        {"grey", PNG_COLOR_TYPE_GRAY, 8, {0x40, 0xFF}, {64, 64, 64}, WHITE},
        {"grey in 2 bits", PNG_COLOR_TYPE_GRAY, 2, {0b1011'0000}, {170, 170, 170}, WHITE},
        {"grey and alpha", PNG_COLOR_TYPE_GA, 8, {0xFF, 0x80, 0x00, 0xFF}, {128, 128, 128}, BLACK},
        {"16-bit colour", PNG_COLOR_TYPE_RGB, 16, {0xFF, 0xFF, 0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF}, RED, BLUE},
        {"palette", PNG_COLOR_TYPE_PALETTE, 1, {0b0100'0000}, RED, BLACK},
        {"interlaced", PNG_COLOR_TYPE_RGBA, 8, {255, 0, 0, 255, 0, 255, 0, 102}, RED, {0, 102, 0}, true},
    };
    Sprite& sprite = place("");
    for (const StoredPng& kind : kinds) {
        ASSERT_TRUE(sprite.setEncodedPicture(encodePng(kind))) << kind.what;
        const Capture capture;
        // Samples the centre of each of the two pixels.
        EXPECT_EQ(capture.colorAt({0.5F, 0.5F}), kind.left) << kind.what;
        EXPECT_EQ(capture.colorAt({1.5F, 0.5F}), kind.right) << kind.what;
    }
}

TEST_F(SpriteTest, APackOfPixelsShowsTheSameAndIsTakenBeforeItsPicture) {
    paint("pair.png", 2, 1, {{{0, 0, 1, 1}, RED.withAlpha(128)}, {{1, 0, 1, 1}, BLUE}});
    const std::string file = *Files::read(assets.file("pair.png"));
    // Takes the decoded pixels together with the bytes of the file they came from, which tie the
    // pack to that file.
    const std::string pack = packPixels(decodePng(file), file);

    Sprite& sprite = place("");
    ASSERT_TRUE(sprite.setEncodedPicture(file));
    const Color left = Capture().colorAt({0.5F, 0.5F});
    ASSERT_TRUE(sprite.setEncodedPicture(pack));
    // Compared with what the PNG itself showed, not with a fixed number, so any rounding of the
    // half-clear red must be the same on both ways.
    EXPECT_EQ(Capture().colorAt({0.5F, 0.5F}), left);
    EXPECT_EQ(Capture().colorAt({1.5F, 0.5F}), BLUE);
}

TEST_F(SpriteTest, APackBesideAPictureIsTakenOnlyWhenMadeFromItWhole) {
    paint("green.png", 2, 1, GREEN);
    paint("wide.png", 4, 1, GREEN);
    paint("before.png", 2, 1, RED);
    const auto pixelsOf = [&](const std::string& name) { return decodePng(*Files::read(assets.file(name))); };
    const std::string before = *Files::read(assets.file("before.png"));
    // Each pack holds green pixels, and each picture is blue.
    const std::vector<std::tuple<std::string, std::function<std::string(const std::string&)>, Color>> packs{
        {"made from it", [&](const std::string& file) { return packPixels(pixelsOf("green.png"), file); }, GREEN},
        {"made from it before it changed", [&](auto&) { return packPixels(pixelsOf("green.png"), before); }, BLUE},
        {"of another size", [&](const std::string& file) { return packPixels(pixelsOf("wide.png"), file); }, BLUE},
        {"cut short",
         [&](const std::string& file) {
             const std::string whole = packPixels(pixelsOf("green.png"), file);
             return whole.substr(0, whole.size() - 1);
         },
         BLUE},
        {"no pack at all", [](auto&) { return std::string("KZPX"); }, BLUE},
    };
    int number = 0;
    for (const auto& [what, packOf, shown] : packs) {
        // A new name for each case keeps a picture loaded earlier from answering for this one.
        const std::string name = fmt::format("picture{}.png", ++number);
        paint(name, 2, 1, BLUE);
        // A pack is looked for under the picture's full name with ".pixels" added, and must be
        // there before the sprite asks for the picture.
        Files::write(assets.file(name + ".pixels"), packOf(*Files::read(assets.file(name))));
        Sprite& sprite = place(name);
        EXPECT_EQ(sprite.size(), (Size{2, 1})) << what;
        const Capture capture;
        EXPECT_EQ(capture.colorAt({0.5F, 0.5F}), shown) << what;
        EXPECT_EQ(capture.colorAt({1.5F, 0.5F}), shown) << what;
        sprite.detach();
    }
}

TEST_F(SpriteTest, ADamagedPackShowsNothing) {
    paint("pair.png", 2, 1, BLUE);
    const std::string file = *Files::read(assets.file("pair.png"));
    const std::string pack = packPixels(decodePng(file), file);
    // Gives the pack with one byte replaced; its length stays the same.
    const auto with = [&](std::size_t at, char byte) { return pack.substr(0, at) + byte + pack.substr(at + 1); };
    // The picture is 2 by 1, with the low byte of the width at offset 4. A 0 there leaves no
    // width, and a 1 at offset 6 makes it 2 + 65536. A 2 at offset 8 doubles the height, so the
    // pixels no longer fill it. What follows the first 17 bytes is the compressed data.
    const std::vector<std::pair<std::string, std::string>> damaged{
        {"cut short", pack.substr(0, pack.size() - 1)},
        {"only the header", pack.substr(0, 17)},
        {"no width", with(4, 0)},
        {"wider than any picture", with(6, 1)},
        {"of no kind", with(12, 2)},
        {"pixels for another size", with(8, 2)},
        {"not compressed data", pack.substr(0, 17) + std::string(40, '\xFF')},
    };
    Sprite& sprite = place("");
    for (const auto& [what, bytes] : damaged)
        EXPECT_FALSE(sprite.setEncodedPicture(bytes)) << what;
    // The untouched pack is accepted by the same sprite, so the refusals above are due to the
    // damage.
    EXPECT_TRUE(sprite.setEncodedPicture(pack));
}

/// Counts how often it is drawn.
struct Watched : Node {
    void draw(Canvas& /*canvas*/, const Transform& /*toScreen*/) const override { ++draws; }
    // Mutable because draw() is const.
    mutable int draws = 0;
};

/// Gives the workers ample time to finish what the nodes before it asked for.
struct SlowToPrepare : Node {
    void prepare(Canvas& /*canvas*/, const Transform& /*toScreen*/) const override {
        // The sleep falls between the request for a picture and the drawing, so a picture decoded
        // in the background is ready by then.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
};

TEST_F(SpriteTest, WhatAnOpaquePictureHidesWhollyIsNotDrawn) {
    paint("opaque.jpg", 720, 1280, BLUE);
    paint("clear.png", 720, 1280, BLUE.withAlpha(128));
    paint("narrow.jpg", 700, 1280, BLUE);
    // The order of adding is the order of drawing: this node lies under the cover, `above` over
    // it.
    const auto& beneath = scene->add(make<Watched>());
    Sprite& cover = place("opaque.jpg");
    const auto& above = scene->add(make<Watched>());
    Node& slow = scene->add(make<SlowToPrepare>());
    const auto draw = [] { return Capture().width(); };
    // Whether a picture is opaque is known once it has been drawn, however soon it was decoded.
    draw();
    // The cover has been decoded in time, but was not yet known to be opaque when this frame was
    // drawn, so the node beneath was drawn as well.
    EXPECT_EQ(beneath.draws, 1);
    // Would otherwise add its 200 ms to each further frame.
    slow.detach();
    // Counts the draws of one frame alone, whatever came before.
    const auto drawnBeneath = [&] {
        const int before = beneath.draws;
        draw();
        return beneath.draws - before;
    };

    EXPECT_EQ(drawnBeneath(), 0);
    EXPECT_EQ(above.draws, 2);
    // JPEG is lossy, so the blue need not be exactly 255.
    EXPECT_GT(Capture().colorAt({360, 640}).blue, 250);

    // The slightest translucency, by opacity or by the alpha of the tint, must bring back what
    // lies beneath.
    cover.setOpacity(254);
    EXPECT_EQ(drawnBeneath(), 1);
    cover.setOpacity(255);
    cover.setTint(WHITE.withAlpha(200));
    EXPECT_EQ(drawnBeneath(), 1);
    cover.setTint(WHITE);
    for (const char* translucentOrNarrow : {"clear.png", "narrow.jpg"}) {
        cover.setPicture(translucentOrNarrow);
        // The first frame with a new picture draws what is beneath in any case. Only the second
        // shows whether the picture hides it: one is half clear, the other 20 short of the
        // screen's width.
        draw();
        EXPECT_EQ(drawnBeneath(), 1) << translucentOrNarrow;
    }

    // A list clips what it holds.
    cover.detach();
    scene->add(make<ListView>(SCREEN)).append(make<Sprite>("opaque.jpg"));
    draw();
    EXPECT_EQ(drawnBeneath(), 1);

    Node& backdrop = scene->add(make<ColorLayer>(GREEN, SCREEN));
    // A plain layer of colour needs no frame beforehand to be known as opaque.
    EXPECT_EQ(drawnBeneath(), 0);
    backdrop.setOpacity(128);
    EXPECT_EQ(drawnBeneath(), 1);
}

TEST_F(SpriteTest, ShowsFramesInTurn) {
    for (const std::string name : {"1.png", "2.png", "3.png"})
        paint(name, 1, 1, RED);
    Sprite& sprite = place("1.png");
    // The first picture lasts from 0 to 0.1 s, so the first step already shows the second. The
    // third step, at 0.3 s, begins the next round.
    sprite.loop({act::showFrames({"1.png", "2.png", "3.png"}, 0.1s)});
    std::vector<std::string> shown;
    for (int step = 0; step < 4; ++step) {
        stage.advance(0.1s);
        shown.push_back(sprite.pictureName());
    }
    EXPECT_THAT(shown, ElementsAre("2.png", "3.png", "1.png", "2.png"));
}

TEST_F(SpriteTest, ACaptureIsSavedAsAPicture) {
    paint("corner.png", 10, 10, BLUE);
    Sprite& sprite = place("corner.png");
    const Capture before;
    ASSERT_TRUE(before.savePng(assets.file("screen.png")));
    // Saving does not create a missing folder.
    EXPECT_FALSE(before.savePng(assets.file("absent/screen.png")));
    // The saved screen now covers the whole stage in place of the small picture, so a second
    // capture must match the first pixel for pixel.
    sprite.setPicture("screen.png");
    EXPECT_EQ(sprite.size(), SCREEN);
    EXPECT_TRUE(Capture().pixels() == before.pixels());
}

TEST_F(SpriteTest, ParticlesStayBehindAddUpAndEndWithTheirEmitter) {
    paint("spark.png", 8, 8, WHITE);
    // At 100 a second the capacity of 4 is reached after about 0.04 s. Emission ends at 0.5 s,
    // well before the first particle dies at 2 s, so none is replaced.
    const Ref<ParticleEmitter> emitter = make<ParticleEmitter>(ParticleEmitter::Options{
        .picture = "spark.png",
        .capacity = 4,
        .rate = 100,
        .duration = 0.5s,
        .life = {2s},
        .angle = {90},
        .speed = {100},
        .size = {20},
        .startColor = {{0.2F, 0, 0, 1}},
        .endColor = {{0.2F, 0, 0, 1}},
        .additive = true,
        .detachWhenDone = true,
    });
    scene->add(emitter).setPosition({100, 100});
    // Rising at 100 a second for nearly 1 s, all four end up close to y 200, and with a size of 20
    // each covers that point. Moving the emitter afterwards must not take them along.
    wait(1s);
    emitter->setPosition({500, 500});
    EXPECT_EQ(emitter->particleCount(), 4U);
    // Each particle adds 0.2 * 255 = 51 of red.
    EXPECT_EQ(Capture().colorAt({100, 200}), (Color{4 * 51, 0, 0}));
    // At 2.2 s the last particle has died too, and the emitter removes itself. The test's own
    // reference keeps it alive to be asked for its parent.
    wait(1.2s);
    EXPECT_EQ(emitter->parent(), nullptr);
}

} // namespace
} // namespace engine
