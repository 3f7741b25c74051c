/*
 * Finds, adds and removes friends and enemies through the lists a player uses, and checks the rows
 * against the requests sent. A change to a list shows after a delayed reload, so the helper that
 * taps also waits; tests that probe the delay tap without it. Where adding isn't what is tested,
 * players are befriended by asking the server directly, before the list is opened.
 */
#include "screens/settings/Menus.h"
#include "screens/settings/PantallaAmigosEnemigos.h"
#include "screens/settings/PantallaAmigosEnemigosListado.h"
#include "support/Frame.h"
#include "support/Layout.h"

namespace kwizendor {
namespace {

struct Friends : Menus {
    void openFriends() { browse({"amigos_enemigos", "lista_amigos"}); }
    void openSearch() { browse({"amigos_enemigos", "lista_amigos", "aniadir_amigo"}); }

    void search(const std::string& name) {
        app.fill(field(), name);
        app.tap(picture("img/bt_buscar_on.png"));
    }

    // Lets the delay before a list's reload pass, then waits for what the reload asked for. A
    // check made right after the tap could still see the old rows.
    void tapAndAwaitList(const Query& query) {
        app.tap(query);
        app.advance(0.5s);
        app.settle();
    }

    /// Enough to fill the list and more: "Pal10", "Pal11"…
    std::vector<Player> crowd() {
        // Creates the players and no more; a caller that wants them as friends has to add them.
        // The fifteen numbers, 10 to 24, have two digits and so sort alike as text and as numbers.
        std::vector<Player> players;
        for (int number = 10; number < 25; ++number)
            players.push_back(app.newPlayer(fmt::format("Pal{}", number)));
        return players;
    }
};

TEST_F(Friends, FriendsAndEnemiesAreFoundAddedAndRemoved) {
    struct List {
        std::string title;
        std::string add;
        std::string prefix;
        bool hasStatistics;
    };
    for (const List& list : {List{"lista_amigos", "aniadir_amigo", "Pal", true},
                             List{"lista_enemigos", "aniadir_enemigo", "Foe", false}}) {
        SCOPED_TRACE(list.title);
        const Texts names{list.prefix + "A", list.prefix + "B"};
        browse({"amigos_enemigos", list.title});
        EXPECT_THAT(rows(), IsEmpty());
        for (const std::string& name : names) {
            app.newPlayer(name);
            app.tap(text(list.add));
            // Searches by part of the name, with spaces around it that must not spoil the search,
            // and then picks the row by the full name.
            search(" " + list.prefix + " ");
            tapAndAwaitList(literal(name));
        }
        EXPECT_EQ(rows(), names);
        EXPECT_EQ(app.sees(picture("bt_estadisticas.png")), list.hasStatistics);

        // The second delete icon belongs to the second name, so the first must be the one left.
        tapAndAwaitList(picture("bt_cancel.png")[1]);
        EXPECT_THAT(rows(), ElementsAre(names[0]));
    }
    openFriends();
    EXPECT_THAT(rows(), ElementsAre("PalA"));
}

TEST_F(Friends, ADeleteIconScrolledOutOfViewTakesNoTap) {
    for (const Player& pal : crowd())
        me.ask("nuevo_amigo", {{"idNuevoAmigo", pal.id()}});
    openFriends();
    // The tenth icon exists but lies below the visible part of the list. The assertion makes sure
    // of that, or the tap would prove nothing.
    const engine::Vec2 belowTheList = app.find(picture("bt_cancel.png")[9]).bounds().centre();
    ASSERT_LT(belowTheList.y, 90 * escalaY);
    app.tap(belowTheList);
    EXPECT_THAT(app.network().sent("eliminar_amigo"), IsEmpty());

    // Reached by query instead of by a fixed point, the same icon works: of fifteen friends,
    // fourteen are left.
    tapAndAwaitList(picture("bt_cancel.png")[9]);
    EXPECT_EQ(rows().size(), 14U);
}

TEST_F(Friends, ADragThatStartsOnAnIconOnlyScrollsWhileATapStillActs) {
    for (const Player& pal : crowd())
        me.ask("nuevo_amigo", {{"idNuevoAmigo", pal.id()}});
    for (int number = 10; number < 25; ++number)
        me.ask("nuevo_enemigo", {{"idNuevoEnemigo", app.newPlayer(fmt::format("Foe{}", number)).id()}});
    struct Case {
        const char* list;
        const char* icon;
        const char* action;
    };
    for (const auto& [list, icon, action] : {Case{"lista_amigos", "bt_cancel.png", "eliminar_amigo"},
                                             Case{"lista_amigos", "bt_estadisticas.png", "obtener_estadis_totales"},
                                             Case{"lista_enemigos", "bt_cancel.png", "eliminar_enemigo"}}) {
        SCOPED_TRACE(std::string(list) + " " + icon);
        browse({"amigos_enemigos", list});
        const engine::Node& first = app.find(picture(icon));
        // A copy, because the node itself moves with the list.
        const engine::Rect before = first.bounds();
        app.drag(before.centre(), before.centre() + engine::Vec2{0, 300});
        EXPECT_GT(first.bounds().bottom(), before.bottom() + 300);
        // Gives a wrongly started action time to show before checking that nothing was sent. The
        // three cases send different requests, so the record needs no clearing between rounds.
        app.advance(1s);
        EXPECT_TRUE(app.showing<PantallaAmigosEnemigosListado>());
        EXPECT_THAT(app.network().sent(action), IsEmpty());

        tapAndAwaitList(picture(icon));
        EXPECT_EQ(app.network().sent(action).size(), 1U);
    }
}

TEST_F(Friends, LeavingJustAfterADeleteIsNotUndoneByTheReload) {
    me.ask("nuevo_amigo", {{"idNuevoAmigo", app.newPlayer("Pablo").id()}});
    openFriends();
    app.tap(picture("bt_cancel.png"));
    // Leaves before the reload is due; the second that follows lets it come due on another screen,
    // which must stay in place.
    app.pressBack();
    app.advance(1s);
    EXPECT_TRUE(app.showing<PantallaAmigosEnemigos>());
    EXPECT_THAT(me.ask("listar_amigos")["listaAmigosEncontrados"].asList(), IsEmpty());
}

TEST_F(Friends, NobodyIsPickedThroughAnAlertOrTheOverlay) {
    crowd();
    openSearch();
    search("Pal");
    // Remembered now, because the point is touched later, when the list may no longer be there to
    // search.
    const engine::Vec2 secondRow = app.find(literal("Pal11")).bounds().centre();
    search(" ab ");
    EXPECT_TRUE(app.sees(text("error_usuario_corto_largo")));
    EXPECT_EQ(app.network().sent("buscar_posibles_amigos").size(), 1U);
    // The found names are still behind the alert, and the tap that closes it mustn't pick one of
    // them.
    app.tap(text("aceptar"));
    EXPECT_THAT(app.network().sent("nuevo_amigo"), IsEmpty());

    // The second touch follows without a wait, while the first choice is still being handled, so
    // just Pal10 may end up in the list.
    app.touch(literal("Pal10"));
    app.touch(secondRow);
    app.advance(1s);
    EXPECT_TRUE(app.showing<PantallaAmigosEnemigosListado>());
    EXPECT_THAT(rows(), ElementsAre("Pal10"));
}

TEST_F(Friends, AnUnreachableServerIsReportedAndTheScreensStayUsable) {
    app.network().drop(TestNetwork::ANY);
    openFriends();
    EXPECT_TRUE(app.sees(text("ERROR_CONEXION")));
    // One opening of the list sends its request 22 times when nothing gets through, whereas the
    // search below is sent once.
    EXPECT_EQ(app.network().sent("listar_amigos").size(), 22U);

    app.tap(text("aceptar"));
    app.tap(text("aniadir_amigo"));
    search("Pal");
    // The message stands where a found name would, and tapping it mustn't add anybody.
    app.tap(text("error_buscar_usuario"));
    EXPECT_EQ(app.network().sent("buscar_posibles_amigos").size(), 1U);
    EXPECT_THAT(app.network().sent("nuevo_amigo"), IsEmpty());
}

TEST_F(Friends, EachTextAndPictureStandsWhereTheLayoutPutsIt) {
    using engine::BLACK;
    using engine::HAlign;
    me.ask("nuevo_amigo", {{"idNuevoAmigo", app.newPlayer("Ann").id()}});
    const auto title = [](std::string_view key) -> Placed {
        return {text(key), {.at = {240, 765}, .size = 32, .box = {330, 0}, .align = HAlign::Centre, .z = 1}};
    };
    // Texts stand 5 units below their bar and icons 5 above it: 675, 680 and 685 for the first
    // row.
    const auto menuRow = [](float y) -> Placement {
        return {.at = {270, y}, .size = 30, .colour = BLACK, .box = Caja::enPixeles(450, 80)};
    };

    browse({"amigos_enemigos"});
    expectPlaced(app, {title("ajustes"), {text("lista_amigos"), menuRow(675)}, {text("lista_enemigos"), menuRow(575)}});
    expectPictures(app, framed({{"sec_reja.png", {240, 680}},
                                {"ico_amigos.png", {55, 685}},
                                {"sec_reja.png", {240, 580}},
                                {"ico_enemigos.png", {55, 585}}}));

    app.tap(text("lista_amigos"));
    expectPlaced(
        app, {title("lista_amigos"),
              {text("aniadir_amigo"), {.at = {270, 30}, .size = 30, .colour = BLACK, .box = Caja::enPixeles(300, 100)}},
              {literal("Ann"), {.at = {220, 30}, .size = 30, .colour = BLACK, .box = Caja::enPixeles(300, 60)}}});
    expectPicturesAmong(app, framed({{"sec_reja.png", {240, 680}},
                                     {"ico_mas_amigos.png", {55, 50}},
                                     {"bt_cancel.png", {440, 35}},
                                     {"bt_estadisticas.png", {390, 35}}}));

    // A found name's box is on the grid, and a failed search says so a little larger than a name.
    app.tap(text("aniadir_amigo"));
    search("Ann");
    expectPlaced(app, {title("lista_amigos"),
                       {literal("Ann"), {.at = {240, 20}, .size = 30, .colour = BLACK, .box = {300, 60}}}});
    expectPicturesAmong(app, framed({{"sec_reja.png", {240, 680}}, {"img/bt_buscar_on.png", {420, 50}}}));
    app.network().drop("buscar_posibles_amigos");
    search("Ann");
    expectPlaced(
        app,
        {{text("error_buscar_usuario"),
          {.at = {240, 20}, .size = 32, .colour = BLACK, .box = Caja::enPixeles(480, 60), .align = HAlign::Centre}}});

    browse({"amigos_enemigos", "lista_enemigos"});
    expectPicturesAmong(app, {{"ico_mas_enemigos.png", {55, 50}}});
}

} // namespace
} // namespace kwizendor
