/*
 * Presses on an icon inside a list row and tells a drag from a tap: the drag has to move the list
 * without raising a popup or a request, and a tap on the same icon has to raise one of them. One
 * test runs this over five lists, each filled with twenty rows.
 */
#include "HomeTest.h"

namespace kwizendor {
namespace {

struct ListDrag : HomeTest {
    /// A confirmation popup or a request.
    bool somethingHappened() { return app.sees(text("aceptar")) || !app.network().sent().empty(); }
};

TEST_F(ListDrag, ADragThatStartsOnAnIconInARowOnlyScrollsWhileATapStillActs) {
    ValueList games;
    ValueList tournaments;
    for (int id = 1; id <= 20; ++id) {
        games.push_back(game(id, fmt::format("n{}", id)));
        tournaments.push_back(tournament(id, fmt::format("t{}", id), {{"idPartida", std::to_string(100 + id)}}));
    }
    struct Case {
        const char* list;
        std::function<void()> show;
        Query icon;
    };
    const auto playing = [&] { showMain(app, {{"listaJugadasOtro", games}}); };
    const auto finished = [&] { showMain(app, {{"listaJugadasTerminadas", games}}); };
    const auto inTournaments = [&] { showTournaments(app, {{"torneosMeToca", tournaments}}); };
    const auto finishedScreen = [&] { showFinished(app, games); };
    const Case cases[] = {
        {"games", playing, picture("bt_cancel.png")},
        {"chats", playing, picture("bt_chat_off.png")},
        {"finished", finished, picture("ico_eliminar_todas_partidas.png")},
        {"tournaments", inTournaments, picture("bt_cancel.png")},
        {"finished screen", finishedScreen, picture("bt_cancel.png")},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.list);
        each.show();
        // Requests sent while the list was being shown would otherwise be taken for the icon's.
        app.network().clearRecord();
        const engine::Node& icon = app.find(each.icon);
        const engine::Rect before = icon.bounds();
        app.drag(before.centre(), before.centre() + engine::Vec2{0, 300});
        // The bounds are read again from the same node, which must have gone further than the 300
        // of the drag itself.
        EXPECT_GT(icon.bounds().bottom(), before.bottom() + 300);
        EXPECT_FALSE(somethingHappened()) << app.describe();

        app.tap(each.icon);
        EXPECT_TRUE(somethingHappened());
    }
}

} // namespace
} // namespace kwizendor
