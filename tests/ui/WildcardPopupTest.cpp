#include "UiTest.h"

namespace kwizendor {
namespace {

using WildcardPopup = UiTest;
using Picks = std::array<bool, 3>;

TEST_F(WildcardPopup, NoMoreCanBePickedThanThePoolHolds) {
    screen().mostrarAlertaPopupComodines();
    app.tap(picture("power_01.png"));
    app.tap(text("aceptar"));
    EXPECT_EQ(screen().comodinSelec, Picks{});

    Jugador::sumarComodines(2);
    screen().mostrarAlertaPopupComodines();
    for (const char* icon : {"power_01.png", "power_02.png", "power_03.png", "power_01_marcado.png", "power_03.png"})
        app.tap(picture(icon));
    app.tap(text("aceptar"));
    EXPECT_EQ(screen().comodinSelec, (Picks{false, true, true}));
    EXPECT_EQ(Jugador::comodines(), 2);

    screen().mostrarAlertaPopupComodines();
    EXPECT_EQ(screen().comodinSelec, Picks{});
}

TEST_F(WildcardPopup, TheDailyGiftComesOnceADayAndOnlyWhenItCanBeShown) {
    for (const int before : {0, 3}) {
        app.skipCalendar(24h);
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

} // namespace
} // namespace kwizendor
