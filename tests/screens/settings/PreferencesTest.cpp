/*
 * Flips the switches of the game's preferences and follows a flip through its stages: the box's
 * picture, the flag in local storage, the message to the host and the state after a restart. One
 * record describes a switch, and its box is found from its label's position, so the label must be
 * showing. Receiving notifications governs the options below it, which disappear while it is off.
 * The other tests cover the theme, the menu's sound switch and the layout.
 */
#include "engine/Capture.h"
#include "screens/settings/Menus.h"
#include "support/Inventory.h"
#include "support/Layout.h"

#include <cmath>

namespace kwizendor {
namespace {

struct Switch {
    const char* label;
    const char* flag;
    bool atFirst;
    /// To the platform layer, with its member.
    std::string message;
    // Both texts stay empty for a switch that tells the host nothing.
    std::string member;
};

const Switch RECEIVE{"recibir_notificaciones", BDLocal::BD_LOCAL_RECIBIR_NOTIS, true, "grabarPrefsNotis", "notis"};
const Switch VIBRATE{"vibr_notificacion", BDLocal::BD_LOCAL_NOTIS_VIBRACION, true, "grabarPrefsVibracion", "vibracion"};
const Switch LIGHT_THEME{"texto_colores", BDLocal::BD_LOCAL_TABLERO_CLARO, false};

struct Preferences : Menus {
    void openPreferences() { browse({"ajustes", "juego"}); }

    /// The check box that stands 13 units above that switch's label.
    Query boxOf(const Switch& which) const {
        // The label's height is read once, when the query is made, and the box is then looked for
        // at that height: a label at 672 gives 685. The small tolerance absorbs rounding in the
        // scaling.
        return {"a check box", [y = app.find(text(which.label)).position().y + 13 * escalaY](const Node& node) {
                    return dynamic_cast<const Sprite*>(&node) && std::abs(node.position().y - y) < 0.01F;
                }};
    }
    bool isTicked(const Switch& which) const {
        // Goes by the picture's name, which must stay the same in the light theme, as some
        // switches are read while that theme is on.
        return static_cast<const Sprite&>(app.find(boxOf(which))).pictureName() == "bt_check_on.png";
    }
};

TEST_F(Preferences, EachSwitchFlipsItsOwnFlagAndLastsAcrossARestart) {
    // Flips are not undone, so the order counts: receiving comes last because turning it off hides
    // the options that the rows before it need to find. The rows after the light theme are tried
    // with that theme on.
    const Switch switches[] = {
        {"sonido_juego", BDLocal::BD_LOCAL_SONIDO, true},
        {"ocultar_chat", BDLocal::BD_LOCAL_OCULTAR_CHAT, false},
        {"tablero_daltonicos", BDLocal::BD_LOCAL_TABL_DALTONI, false},
        LIGHT_THEME,
        {"sonido_notificacion", BDLocal::BD_LOCAL_NOTIS_SONIDO, true, "grabarPrefsSonido", "sonido"},
        VIBRATE,
        {"luz_notificacion", BDLocal::BD_LOCAL_NOTIS_LUMINOSO, true, "grabarPrefsLuminoso", "luminoso"},
        {"agru_notificacion", BDLocal::BD_LOCAL_NOTIS_AGRUPAR, true, "grabarPrefsAgrupar", "agrupar"},
        {"aviso_notificacion_campana", BDLocal::BD_LOCAL_NOTIS_CAMPANA, true, "grabarPrefsCampana", "campana"},
        RECEIVE,
    };
    openPreferences();
    for (const Switch& each : switches) {
        SCOPED_TRACE(each.label);
        EXPECT_EQ(isTicked(each), each.atFirst);
        app.tap(boxOf(each));
        EXPECT_NE(isTicked(each), each.atFirst);
        EXPECT_NE(BDLocal::getBoolForKey(each.flag), each.atFirst);
        if (!each.message.empty()) {
            // The switches with a message all start on, so the first tap turns them off and sends
            // the text 0, once.
            EXPECT_THAT(app.host().sent(each.message), ElementsAre(Value(ValueMap{{each.member, "0"}})));
        }

        app.restart();
        openPreferences();
        EXPECT_NE(isTicked(each), each.atFirst);
    }
    EXPECT_FALSE(app.sees(text("tono_notificacion")));
}

TEST_F(Preferences, TheOptionsRestWhileNotificationsAreOff) {
    openPreferences();
    // Both points are taken while the options show, since a hidden one can't be found; the taps
    // below then land on the empty places.
    const engine::Vec2 vibrate = app.find(boxOf(VIBRATE)).bounds().centre();
    const engine::Vec2 tone = app.find(text("tono_notificacion")).bounds().centre();
    app.tap(boxOf(RECEIVE));
    EXPECT_FALSE(app.sees(text(VIBRATE.label)));
    app.tap(vibrate);
    app.tap(tone);
    EXPECT_THAT(app.host().sent(VIBRATE.message), IsEmpty());
    EXPECT_THAT(app.host().sent("seleccionarTono"), IsEmpty());

    app.tap(boxOf(RECEIVE));
    EXPECT_EQ(app.host().sent(RECEIVE.message).back()["notis"], Value("1"));
    // Still on, so neither the blind tap nor the time spent hidden changed it.
    EXPECT_TRUE(isTicked(VIBRATE));
    app.tap(tone);
    EXPECT_THAT(app.host().sent("seleccionarTono"), ElementsAre(Value()));
}

TEST_F(Preferences, TheThemeChangesAtOnce) {
    openPreferences();
    app.tap(boxOf(LIGHT_THEME));
    for (const char* name : {"fondo_claro.jpg", "cabecera_sin_logo_claro.jpg", "bt_atras_claro.png"})
        EXPECT_TRUE(app.sees(picture(name))) << name;

    browse({});
    app.tap(picture("bt_quitar_sonido_on_claro.png"));
    EXPECT_TRUE(app.sees(picture("bt_quitar_sonido_off_claro.png")));
}

TEST_F(Preferences, TheMenusSoundSwitchShowsAboveTheHeader) {
    browse({});
    const engine::Vec2 onTheLoudspeaker =
        app.find(picture("bt_quitar_sonido_on.png")).bounds().centre() + engine::Vec2{-10, 0};
    // Reads the colour actually drawn, which tells whether the header covers the switch; a look at
    // the scene's nodes would find it even if covered. The point is moved 10 to the left of the
    // centre, onto the white of the loudspeaker.
    EXPECT_EQ(engine::Capture().colorAt(onTheLoudspeaker), engine::WHITE);

    app.tap(onTheLoudspeaker);
    EXPECT_FALSE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO));
    app.tap(picture("bt_quitar_sonido_off.png"));
    EXPECT_TRUE(BDLocal::getBoolForKey(BDLocal::BD_LOCAL_SONIDO));
}

TEST_F(Preferences, EachLabelStandsBelowItsSwitchAndEachPictureInItsPlace) {
    // The options under the notifications switch stand 25 units further right, 285 against 260,
    // and so do their boxes, 70 against 45.
    const auto label = [](float x, float y) -> Placement {
        return {.at = {x, y}, .size = 26, .colour = engine::BLACK, .box = Caja::enPixeles(525, 80)};
    };
    openPreferences();
    expectPlaced(
        app, {{text("juego"), {.at = {240, 765}, .size = 32, .box = {330, 0}, .align = engine::HAlign::Centre, .z = 1}},
              {text("sonido_juego"), label(260, 672)},
              {text("ocultar_chat"), label(260, 627)},
              {text("tablero_daltonicos"), label(260, 582)},
              {text("texto_colores"), label(260, 537)},
              {text("recibir_notificaciones"), label(260, 492)},
              {text("sonido_notificacion"), label(285, 442)},
              {text("vibr_notificacion"), label(285, 342)},
              {text("luz_notificacion"), label(285, 292)},
              {text("agru_notificacion"), label(285, 242)},
              {text("aviso_notificacion_campana"), label(285, 192)}});
    const Node& tone = app.find(text("tono_notificacion"));
    EXPECT_EQ(placementOf(tone).size, 24);
    // This text is placed relative to a parent of its own, so its position has to be converted to
    // the screen before it can be compared.
    EXPECT_EQ(tone.parent()->toScreen().apply(tone.position()), engine::Vec2(Punto{190, 413}));
    const auto box = [](const char* flag, Punto at) -> Pictured {
        return {conEstado("bt_check", BDLocal::getBoolForKey(flag)), at};
    };
    expectPictures(app, {{"fondo.jpg", {240, 400}},
                         {"cabecera_sin_logo.jpg", {240, 764}, {1, 1}, 1},
                         {"bt_atras.png", {40, 764}, {1, 1}, 1},
                         {"sec_reja_5_jug.png", {240, 420}, {1, 2.8F}},
                         box(BDLocal::BD_LOCAL_SONIDO, {45, 685}),
                         box(BDLocal::BD_LOCAL_OCULTAR_CHAT, {45, 640}),
                         box(BDLocal::BD_LOCAL_TABL_DALTONI, {45, 595}),
                         box(BDLocal::BD_LOCAL_TABLERO_CLARO, {45, 550}),
                         box(BDLocal::BD_LOCAL_RECIBIR_NOTIS, {45, 505}),
                         box(BDLocal::BD_LOCAL_NOTIS_SONIDO, {70, 455}),
                         {"bt_verde.png", {190, 410}},
                         box(BDLocal::BD_LOCAL_NOTIS_VIBRACION, {70, 355}),
                         box(BDLocal::BD_LOCAL_NOTIS_LUMINOSO, {70, 305}),
                         box(BDLocal::BD_LOCAL_NOTIS_AGRUPAR, {70, 255}),
                         box(BDLocal::BD_LOCAL_NOTIS_CAMPANA, {70, 205})});
}

} // namespace
} // namespace kwizendor
