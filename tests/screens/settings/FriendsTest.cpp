#include "screens/settings/Menus.h"
#include "screens/settings/PantallaAmigosEnemigos.h"
#include "screens/settings/PantallaAmigosEnemigosListado.h"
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

    void tapAndAwaitList(const Query& query) {
        app.tap(query);
        app.advance(0.5s);
        app.settle();
    }

    /// Enough to fill the list and more: "Pal10", "Pal11"…
    std::vector<Player> crowd() {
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
            search(" " + list.prefix + " ");
            tapAndAwaitList(literal(name));
        }
        EXPECT_EQ(rows(), names);
        EXPECT_EQ(app.sees(picture("bt_estadisticas.png")), list.hasStatistics);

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
    const engine::Vec2 belowTheList = app.find(picture("bt_cancel.png")[9]).bounds().centre();
    ASSERT_LT(belowTheList.y, 90 * escalaY);
    app.tap(belowTheList);
    EXPECT_THAT(app.network().sent("eliminar_amigo"), IsEmpty());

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
        const engine::Rect before = first.bounds();
        app.drag(before.centre(), before.centre() + engine::Vec2{0, 300});
        EXPECT_GT(first.bounds().bottom(), before.bottom() + 300);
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
    app.pressBack();
    app.advance(1s);
    EXPECT_TRUE(app.showing<PantallaAmigosEnemigos>());
    EXPECT_THAT(me.ask("listar_amigos")["listaAmigosEncontrados"].asList(), IsEmpty());
}

TEST_F(Friends, NobodyIsPickedThroughAnAlertOrTheOverlay) {
    crowd();
    openSearch();
    search("Pal");
    const engine::Vec2 secondRow = app.find(literal("Pal11")).bounds().centre();
    search(" ab ");
    EXPECT_TRUE(app.sees(text("error_usuario_corto_largo")));
    EXPECT_EQ(app.network().sent("buscar_posibles_amigos").size(), 1U);
    app.tap(text("aceptar"));
    EXPECT_THAT(app.network().sent("nuevo_amigo"), IsEmpty());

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
    EXPECT_EQ(app.network().sent("listar_amigos").size(), 22U);

    app.tap(text("aceptar"));
    app.tap(text("aniadir_amigo"));
    search("Pal");
    app.tap(text("error_buscar_usuario"));
    EXPECT_EQ(app.network().sent("buscar_posibles_amigos").size(), 1U);
    EXPECT_THAT(app.network().sent("nuevo_amigo"), IsEmpty());
}

TEST_F(Friends, EachTextStandsWhereTheLayoutPutsIt) {
    using engine::BLACK;
    using engine::HAlign;
    me.ask("nuevo_amigo", {{"idNuevoAmigo", app.newPlayer("Ann").id()}});
    const Placement title{.at = {240, 765}, .size = 32, .box = {330, 0}, .align = HAlign::Centre, .z = 1};
    const Placement bar{.at = {270, 30}, .size = 30, .colour = BLACK, .box = Caja::enPixeles(300, 100)};

    openFriends();
    expectPlaced(app, {{text("lista_amigos"), title},
                       {text("aniadir_amigo"), bar},
                       {literal("Ann"), {.at = {220, 30}, .size = 30, .colour = BLACK, .box = Caja::enPixeles(300, 60)}}});
    EXPECT_EQ(app.find(picture("bt_cancel.png")).position(), engine::Vec2(Punto{440, 35}));
    EXPECT_EQ(app.find(picture("bt_estadisticas.png")).position(), engine::Vec2(Punto{390, 35}));

    // A found name's box is on the grid, and a failed search says so a little larger than a name.
    app.tap(text("aniadir_amigo"));
    search("Ann");
    expectPlaced(app, {{text("lista_amigos"), title},
                       {literal("Ann"), {.at = {240, 20}, .size = 30, .colour = BLACK, .box = {300, 60}}}});
    app.network().drop("buscar_posibles_amigos");
    search("Ann");
    expectPlaced(app, {{text("error_buscar_usuario"), {.at = {240, 20},
                                                       .size = 32,
                                                       .colour = BLACK,
                                                       .box = Caja::enPixeles(480, 60),
                                                       .align = HAlign::Centre}}});
}

} // namespace
} // namespace kwizendor
