/*
 * Opens the wildcard popups on the probe screen, works them by tapping pictures and texts, and
 * checks the picks in `comodinSelec`, the player's pool in Jugador and the layout.
 */
#include "UiTest.h"
#include "support/Inventory.h"
#include "support/Layout.h"

namespace kwizendor {
namespace {

using WildcardPopup = UiTest;
using Picks = std::array<bool, 3>;

TEST_F(WildcardPopup, NoMoreCanBePickedThanThePoolHolds) {
    screen().mostrarAlertaPopupComodines();
    // The pool is still empty here, so this tap must pick nothing.
    app.tap(picture("power_01.png"));
    app.tap(text("aceptar"));
    EXPECT_EQ(screen().comodinSelec, Picks{});

    Jugador::sumarComodines(2);
    screen().mostrarAlertaPopupComodines();
    // With two in the pool, the first two taps pick 1 and 2 and the third is refused. A picked
    // icon goes by its `_marcado` picture, so the fourth tap puts 1 back, which frees a place for
    // 3.
    for (const char* icon : {"power_01.png", "power_02.png", "power_03.png", "power_01_marcado.png", "power_03.png"})
        app.tap(picture(icon));
    app.tap(text("aceptar"));
    EXPECT_EQ(screen().comodinSelec, (Picks{false, true, true}));
    // Picking and accepting take nothing from the pool.
    EXPECT_EQ(Jugador::comodines(), 2);

    screen().mostrarAlertaPopupComodines();
    EXPECT_EQ(screen().comodinSelec, Picks{});
}

TEST_F(WildcardPopup, TheDailyGiftComesOnceADayAndOnlyWhenItCanBeShown) {
    // Each value is the pool at the start of its round: the first gift takes it from 0 to 3, the
    // second from 3 to 6.
    for (const int before : {0, 3}) {
        app.skipCalendar(24h);
        // While this message is up the gift cannot be shown, and the refused call must not use up
        // the day's gift.
        screen().mostrarAlerta("A message");
        screen().mostrarAlertaPopupComodinesRegaloDiario();
        app.pressBack();

        screen().mostrarAlertaPopupComodinesRegaloDiario();
        EXPECT_TRUE(app.sees(text("recoge_comodines", std::to_string(before))));
        app.tap(text("aceptar"));
        screen().mostrarAlertaPopupComodinesRegaloDiario();
        EXPECT_FALSE(screen().hayPopup);
        EXPECT_EQ(Jugador::comodines(), before + 3);
    }
}

TEST_F(WildcardPopup, EachTextAndPictureStandsWhereItsPopupPutsIt) {
    using engine::HAlign;
    const auto message = [](Punto at) -> Placement {
        return {.at = at, .size = 30, .box = {420, 300}, .align = HAlign::Centre};
    };
    const auto title = [](float y) -> Placement {
        return {.at = {240, y}, .size = 44, .box = {420, 0}, .align = HAlign::Centre};
    };
    const auto caption = [this] {
        const Node& button = app.find(picture("bt_verde.png"));
        // The label is the button's first child, so its place is reckoned from the button's own
        // size: the middle, moved by 5 in y.
        EXPECT_EQ(button.children().front()->position(),
                  engine::Vec2(Punto::enPixeles(button.size().width / 2, button.size().height / 2).mas(0, 5)));
    };
    Jugador::sumarComodines(2);
    screen().mostrarAlertaPopupComodines();
    app.tap(picture("power_02.png"));
    expectPlaced(app, {
                          {text("enhorabuena"), title(750)},
                          {text("comodines_extra"), message({240, 520})},
                          {text("tienes_comodines", "2"), message({240, 350})},
                      });
    expectPictures(app, {
                            {"power_01.png", {100, 300}},
                            {"power_02_marcado.png", {240, 300}, {1.2F, 1.2F}},
                            {"power_03.png", {380, 300}},
                            {"bt_verde.png", {240, 150}},
                        });
    EXPECT_EQ(app.find(picture("power_01.png")).opacity(), 100);
    caption();
    app.tap(text("aceptar"));

    app.skipCalendar(24h);
    screen().mostrarAlertaPopupComodinesRegaloDiario();
    expectPlaced(app, {
                          {text("enhorabuena"), title(700)},
                          {text("recoge_comodines", "2"), message({240, 400})},
                      });
    // The gift shows all three icons marked with no tap, and unlike a picked icon they have no
    // enlarged scale listed.
    expectPictures(app, {
                            {"power_01_marcado.png", {100, 300}},
                            {"power_02_marcado.png", {240, 300}},
                            {"power_03_marcado.png", {380, 300}},
                            {"bt_verde.png", {240, 150}},
                        });
    caption();
}

} // namespace
} // namespace kwizendor
