/*
 * Opens the popups over a screen that records its callbacks and checks where their parts stand,
 * which input reaches them and which event their closing leaves behind. A popup takes time to
 * close, and its callback comes at the end of that time, so many tests let the app settle before
 * they look at the events. hayPopup tells whether one is open, and an alert asked for meanwhile is
 * dropped, not queued. The loading overlay and the wait for an opponent follow rules of their own:
 * the first blocks an alert beneath it, the second lies under one.
 */
#include "UiTest.h"
#include "support/Inventory.h"
#include "support/Layout.h"

namespace kwizendor {
namespace {

using Popup = UiTest;

TEST_F(Popup, ClosesOnceHoweverOftenItIsAskedTo) {
    screen().mostrarAlertaConfirmacion("Sure?");
    // Three ways to close, one right after the other: accept, cancel and the back key. The first
    // decides the event, and the other two arrive during the closing and count for nothing.
    app.touch(text("aceptar"));
    app.touch(text("cancelar"));
    engine::stage().post(engine::Key::Back);
    // A tenth of a second is in the middle of the closing: the popup still counts as open and its
    // callback has not run yet.
    app.advance(0.1s);
    EXPECT_TRUE(screen().hayPopup);
    EXPECT_EQ(takeEvents(), Events{});

    app.advance(1s);
    EXPECT_FALSE(screen().hayPopup);
    EXPECT_EQ(takeEvents(), Events{"confirm"});
}

TEST_F(Popup, EachTextAndPictureStandsWhereItsPopupPutsIt) {
    using engine::HAlign;
    // The placement shared by most messages: a centred box of 420 by 300 in which just the text
    // size and the position vary.
    const auto message = [](int size, Punto at) -> Placement {
        return {.at = at, .size = size, .box = {420, 300}, .align = HAlign::Centre};
    };
    // One popup with the way to open it, what it must show and the way to close it. All cases run
    // on the same screen, so a popup that close() left behind would spoil the next case.
    struct Case {
        std::function<void()> open;
        std::vector<Placed> table;
        /// Every picture in view, the popup's buttons among them: the screen lies behind the popup.
        std::vector<Pictured> pictures;
        std::function<void()> close;
        /// Of the buttons' captions above their centres, in the buttons' own space.
        float rise = 5;
    };
    // A box with a width but no height limits how wide the title runs and leaves its height free.
    const Placement title{.box = {420, 0}, .align = HAlign::Centre};
    const auto titled = [&](int size, Punto at, bool font = false) {
        Placement placement = title;
        placement.at = at;
        placement.size = size;
        placement.box.ancho = font ? 0 : 420;
        return placement;
    };
    const Placement waiting{
        .at = {240, 605}, .size = 40, .box = Caja::enPixeles(420, 100), .align = HAlign::Centre, .shadow = true};
    const auto back = [this] { app.pressBack(); };
    // A message alone stands at 320; with a picture at 380 it moves up to 540. The connection
    // error brings its own picture. The loading overlay and the lost connection do not give way to
    // the back key, and the wait would pass that key on to the screen, so these three have their
    // own ways to close.
    const Case cases[] = {
        {[this] { screen().mostrarAlerta("Plain"); },
         {{literal("Plain"), message(32, {240, 320})}},
         {{"bt_verde.png", {240, 200}}},
         back},
        {[this] { screen().mostrarAlerta("Pictured", "alerta_ronda_final.png"); },
         {{literal("Pictured"), message(32, {240, 540})}},
         {{"bt_verde.png", {240, 200}}, {"alerta_ronda_final.png", {240, 380}}},
         back},
        {[this] { screen().mostrarAlerta("ERROR_CONEXION"); },
         {},
         {{"bt_verde.png", {240, 200}}, {"alerta_sin_conexion.png", {240, 380}}},
         back},
        {[this] { screen().mostrarAlertaConfirmacion("Sure?", "alerta_nueva_partida.png"); },
         {{literal("Sure?"), message(30, {240, 520})},
          {text("atencion"), {.at = {240, 750}, .size = 54, .box = {420, 0}, .align = HAlign::Centre}}},
         {{"bt_verde.png", {140, 200}}, {"bt_rojo.png", {340, 200}}, {"alerta_nueva_partida.png", {240, 400}}},
         back},
        {[this] { screen().mostrarCargando(); },
         {{text("cargando"), message(38, {240, 240})}},
         {{"alerta_ronda_final.png", {240, 500}}},
         [this] { screen().ocultarCargando(); }},
        {[this] { screen().mostrarAlertaLobby("", ""); },
         {{text("esperando_contrincante"), waiting},
          {text("nueva_partida"), {.at = {240, 525}, .size = 40, .box = waiting.box, .align = HAlign::Centre}}},
         {{"bt_verde.png", {240, 200}}, {"alerta_ronda_final.png", {240, 400}}},
         [this] { app.tap(text("cancelar")); }},
        {[this] { screen().mostrarAlertaConexion("yo_perdido_conexion"); },
         {{text("atencion"), {.at = {240, 630}, .size = 46, .shadow = true}},
          {text("yo_perdido_conexion"), message(30, {240, 170})}},
         {{"alerta_sin_conexion.png", {240, 480}}},
         [this] { screen().descartarPopup(); }},
        {[this] { screen().mostrarAlertaPuntuar(); },
         {{text("puntuar")[0], titled(50, {240, 750})},
          {text("puntuar_juego"), {.at = {240, 520}, .size = 26, .box = {400, 300}, .align = HAlign::Centre}}},
         {{"ico_estrella.png", {100, 430}},
          {"ico_estrella.png", {170, 430}},
          {"ico_estrella.png", {240, 430}},
          {"ico_estrella.png", {310, 430}},
          {"ico_estrella.png", {380, 430}},
          {"bt_verde.png", {140, 350}},
          {"bt_rojo.png", {350, 350}},
          {"bt_azul.png", {240, 270}}},
         back,
         3},
        // Its buttons stand in design pixels rather than on the grid, made smaller so that they do not overlap.
        {[this] { screen().mostrarAlertaActualizar(1000); },
         {{text("actualizar"), titled(54, {240, 750})},
          {text("txt_actualizar"), {.at = {240, 520}, .size = 30, .box = {400, 300}, .align = HAlign::Centre}}},
         {{"bt_verde.png", Punto::enPixeles(140, 200), {0.7F, 0.7F}},
          {"bt_rojo.png", Punto::enPixeles(340, 200), {0.7F, 0.7F}},
          {"alerta_ronda_final.png", {240, 400}}},
         back,
         2},
    };
    for (const Case& each : cases) {
        each.open();
        // Positions and scales are compared with their final values, so the opening has to be over
        // first.
        app.settle();
        expectPlaced(app, each.table);
        expectPictures(app, each.pictures);
        // Popups without a green button, such as the loading overlay, pass through this loop
        // without a check.
        for (const Node* button : app.findAll(picture("bt_verde.png"))) {
            // The caption, in the button's own space, stands 5 units above its centre.
            const auto& label = *button->children().front();
            EXPECT_EQ(
                label.position(),
                engine::Vec2(Punto::enPixeles(button->size().width / 2, button->size().height / 2).mas(0, each.rise)));
        }
        each.close();
        app.settle();
    }
}

TEST_F(Popup, ALongMessageShrinksAboveItsPicture) {
    // Five names of very wide letters make the message about as long as a game's invitation can
    // get.
    const std::string names = "Play WWWWWWWWWWWWM, WWWWWWWWWWWMM, WWWWWWWWWWMWW, WWWWWWWWWWMWM, WWWWWWWWWWMMW again?";
    const std::vector<std::function<void()>> opened{
        [&] { screen().mostrarAlerta(names, "alerta_nueva_partida.png"); },
        [&] { screen().mostrarAlertaConfirmacion(names, "alerta_nueva_partida.png"); },
    };
    for (const auto& open : opened) {
        open();
        app.settle();
        const auto& message = static_cast<const engine::Label&>(app.find(literal(names)));
        EXPECT_FALSE(message.isCutOff());
        // The y axis points up, so the lowest ink of the text must have a greater y than the upper
        // edge of the picture. The drawn ink is measured and not the box, which may reach further
        // down.
        EXPECT_GT(message.inkBounds().bottom(), app.find(picture("alerta_nueva_partida.png")).bounds().top());
        // The next popup would be dropped if this one were still open.
        screen().cerrarPopup(OCULTAR_CANCELAR);
        app.settle();
    }
}

TEST_F(Popup, KeepsTapsAndTheBackKeyFromTheScreenAndDropsAnotherPopup) {
    screen().mostrarAlerta("First one");
    screen().mostrarAlertaConfirmacion("Second one");
    // The screen's back button lies behind the popup, so this tap must neither close the popup nor
    // reach the screen.
    app.tap(BACK_BUTTON);
    EXPECT_TRUE(app.sees(literal("First one")));

    // The first press closes the alert and the second reaches the screen, as no "Second one" was
    // waiting behind it. The events below show that order.
    app.pressBack();
    EXPECT_FALSE(app.sees(literal("Second one")));
    app.pressBack();
    app.tap(BACK_BUTTON);
    EXPECT_EQ(takeEvents(), (Events{"cancel", "back key", "back button"}));
}

TEST_F(Popup, EachKindOfClosingRunsItsCallback) {
    // Choosing a friend runs none of the recorded callbacks, yet the popup has to close all the
    // same.
    for (const auto& [kind, events] : std::map<TipoOcultarAlerta, Events>{{OCULTAR_CANCELAR, {"cancel"}},
                                                                          {OCULTAR_CONFIRMAR, {"confirm"}},
                                                                          {OCULTAR_SALIR, {"leave"}},
                                                                          {OCULTAR_SELEC_CONTRIN, {"opponent"}},
                                                                          {OCULTAR_SELEC_AMIGO, {}}}) {
        screen().mostrarAlerta("A message");
        screen().cerrarPopup(kind);
        app.settle();
        EXPECT_EQ(takeEvents(), events);
        EXPECT_FALSE(screen().hayPopup);
    }
}

/// Every picture that the open popup holds, in drawing order.
Events picturesOf(const Node& node) {
    Events found;
    // A node comes before its children, so a button's picture is listed ahead of anything drawn on
    // it.
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node))
        found.push_back(sprite->pictureName());
    for (const auto& child : node.children())
        std::ranges::move(picturesOf(*child), std::back_inserter(found));
    return found;
}

TEST_F(Popup, HoldsOnlyItsButtonsAndThePictureAskedForOrThatOfAConnectionError) {
    // Both openers get the same signature, so one table can hold a reference to either. They are
    // locals of the test and outlive the table.
    const std::function<void(std::string_view, std::string_view)> alert = [this](auto text, auto image) {
        screen().mostrarAlerta(text, image);
    };
    const std::function<void(std::string_view, std::string_view)> confirmation = [this](auto text, auto image) {
        screen().mostrarAlertaConfirmacion(text, image);
    };
    // The order of the pictures counts: an alert adds its button before the picture, a
    // confirmation the picture before its buttons. The connection error's own picture belongs to
    // the alert, so the confirmation with the same text shows none.
    const struct {
        const std::function<void(std::string_view, std::string_view)>& open;
        std::string text, image;
        Events pictures;
    } cases[] = {
        {alert, "ERROR_CONEXION", "", {"bt_verde.png", "alerta_sin_conexion.png"}},
        {alert, "error_campos", "", {"bt_verde.png"}},
        {alert, "error_campos", "alerta_reto.png", {"bt_verde.png", "alerta_reto.png"}},
        {confirmation, "ERROR_CONEXION", "", {"bt_verde.png", "bt_rojo.png"}},
        {confirmation, "Sure?", "alerta_reto.png", {"alerta_reto.png", "bt_verde.png", "bt_rojo.png"}},
    };
    for (const auto& [open, text, image, pictures] : cases) {
        open(text, image);
        EXPECT_EQ(picturesOf(screen().popup()), pictures) << text << ' ' << image;
        // Takes effect at once, without settling: the next round opens its popup straight away and
        // would otherwise have it dropped.
        screen().descartarPopup();
    }
}

TEST_F(Popup, IsIdleWhileTheLoadingOverlayIsShown) {
    screen().mostrarCargando();
    // Shown twice but hidden once further down: the overlay is not counted, and a single
    // ocultarCargando() has to remove it.
    screen().mostrarCargando();
    screen().mostrarAlerta("A message");
    // The alert is there under the overlay, but neither its button nor the back key may reach it.
    // It answers once the overlay has gone.
    app.tap(text("aceptar"));
    app.pressBack();
    EXPECT_EQ(takeEvents(), Events{});

    screen().ocultarCargando();
    app.tap(text("aceptar"));
    EXPECT_EQ(takeEvents(), Events{"cancel"});
    EXPECT_FALSE(app.sees(text("cargando")));
}

TEST_F(Popup, TheEndOfAGameTakesThePlaceOfTheLoadingOverlay) {
    screen().mostrarCargando();
    // Nobody calls ocultarCargando() here. If the overlay stayed, the tap on the button would be
    // lost and the player stuck at the end of the game.
    screen().mostrarAlertaConfirmacionGanado("ganado");
    app.tap(text("aceptar"));
    EXPECT_EQ(takeEvents(), Events{"confirm"});
}

TEST_F(Popup, TheWaitForAnOpponentLiesUnderAlertsAndIsCancelledOnce) {
    screen().mostrarAlerta("A message");
    // Unlike a second alert, the wait is not dropped while a popup is open. It goes beneath, so
    // the tap that follows meets the alert's button.
    screen().mostrarAlertaLobby("", "");
    app.tap(text("aceptar"));
    EXPECT_EQ(takeEvents(), Events{"cancel"});

    // A second tap during the closing must not call off the wait again.
    app.touch(text("cancelar"));
    app.tap(text("cancelar"));
    EXPECT_EQ(takeEvents(), Events{"stop waiting"});
    EXPECT_FALSE(app.sees(text("esperando_contrincante")));

    screen().mostrarAlertaLobby("", "");
    // The wait does not keep the back key to itself: it ends first and the screen then gets the
    // key, hence two events in this order.
    app.pressBack();
    EXPECT_EQ(takeEvents(), (Events{"stop waiting", "back key"})) << "the way out calls the wait off";
}

TEST_F(Popup, TheLostConnectionIgnoresTheBackKeyAndStaysUntilRemoved) {
    screen().mostrarAlertaConexion("yo_perdido_conexion");
    // Neither the key nor the tap may close this popup or get through to the screen. The single
    // "back key" at the end comes from the press after its removal.
    app.pressBack();
    app.tap(BACK_BUTTON);
    EXPECT_TRUE(app.sees(text("yo_perdido_conexion")));
    EXPECT_TRUE(app.sees(text("atencion")));

    screen().descartarPopup();
    app.pressBack();
    EXPECT_EQ(takeEvents(), Events{"back key"});
}

TEST_F(Popup, TheOpponentsStarsStandRowByRowWithTheirFlowers) {
    using engine::HAlign;
    // The first opponent has categories 1 and 3, at indices 0 and 2. The second has an empty list,
    // which must give a row with an empty flower and no petals.
    screen().mostrarPopupEstrellasContrarios({{1, 0, 1, 0, 0, 0, 0}, {}}, {"Ana", "Jorge"},
                                             {.seleccionable = true, .mostrarAtras = true});
    app.settle();
    // The rows lie 100 units apart: 680 for the first name and 580 for the second.
    const auto name = [](float y) -> Placement {
        return {.at = {280, y}, .size = 30, .colour = engine::BLACK, .box = Caja::enPixeles(450, 80)};
    };
    expectPlaced(app, {
                          {text("oponentes"), {.at = {240, 765}, .size = 40, .z = 1}},
                          {literal("Ana"), name(680)},
                          {literal("Jorge"), name(580)},
                      });
    // The petals of categories 1 and 3 are the flower's first and sixth.
    expectPictures(app, {
                            {"cabecera_sin_logo.jpg", {240, 764}, {1, 1}, 1},
                            {"bt_atras.png", {40, 764}, {1, 1}, 1},
                            {"sec_reja.png", {240, 680}},
                            {"flor_vacia.png", {52, 680}},
                            {"gajo1.png", {245, 680}},
                            {"gajo6.png", {245, 680}},
                            {"sec_reja.png", {240, 580}},
                            {"flor_vacia.png", {52, 580}},
                        });
    EXPECT_EQ(dynamic_cast<const Label&>(app.find(literal("Ana"))).style().vAlign, engine::VAlign::Top);
    app.tap(literal("Jorge"));
    EXPECT_EQ(takeEvents(), Events{"opponent"});
    // Jorge is at index 1 of the names, so the selection counts from 1.
    EXPECT_EQ(screen().contrinSelec, 2);
}

} // namespace
} // namespace kwizendor
