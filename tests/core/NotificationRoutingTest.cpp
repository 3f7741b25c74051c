/*
 * Checks which screen a notification opens. The screen factories live in a shared table, which the
 * fixture fills with functions that build a bare node named after the screen and its argument. The
 * routing function picks one and hands the new scene to the stage, and the test reads the name of
 * the scene then running.
 */
#include "core/BDLocal.h"
#include "core/CoreTest.h"
#include "core/PantallasNotificacion.h"
#include "core/Utilidades.h"
#include "engine/Stage.h"

namespace kwizendor {
namespace {

struct NamedScene : engine::Node {
    explicit NamedScene(std::string sceneName) : name(std::move(sceneName)) {}

    std::string name;
};

class NotificationRouting : public CoreTest {
protected:
    NotificationRouting() {
        // The inner function keeps a pointer to the name, not a copy, which holds because the
        // names passed are string literals.
        const auto byId = [](const char* name) {
            return [name](const std::string& id) { return engine::make<NamedScene>(name + id); };
        };
        pantallasNotificacion() = {
            .dueloPreg = byId("duel "),
            .tablero = byId("board "),
            .tresRaya = byId("grid "),
            .torneo = byId("tournament "),
            // The main screen reads its tab as it is built.
            .principal =
                [](bool live) {
                    const int tab = BDLocal::getIntForKey(BDLocal::PESTANA_ACTUAL);
                    return engine::make<NamedScene>(fmt::format("{} tab {}", live ? "live" : "main", tab));
                },
        };
    }
    // The table outlives the test, so it is emptied to keep these factories out of later ones.
    ~NotificationRouting() override { pantallasNotificacion() = {}; }

    engine::Stage stage{{720, 1280}};
};

TEST_F(NotificationRouting, OpensTheNamedScreenOrElseTheMainOne) {
    struct Case {
        const char* screen;
        int live;
        const char* tournament;
        const char* opened;
    };
    // Names match exactly, so "duelo" goes to the main screen. "-10000" means no tournament and
    // opens tab 2, but with a space after it it is an ordinary identifier. Any live value other
    // than 0 tried here, such as 3, selects the live main screen.
    for (const auto& c : std::vector<Case>{
             {"DUELO", 1, "8", "duel 5"},
             {"TABLERO", 0, "8", "board 5"},
             {"TRES_EN_RAYA", 0, "8", "grid 5"},
             {"TORNEO", 0, "8", "tournament 8"},
             {"TORNEO", 0, "-10000 ", "tournament -10000 "},
             {"TORNEO", 0, "-10000", "main tab 2"},
             {"PRINCIPAL", 3, "", "live tab 1"},
             {"duelo", 0, "-10000", "main tab 0"},
             {"", 1, "", "live tab 0"},
         }) {
        // Clears the tab left by the row before; "duelo" follows a row that opened tab 1 and
        // expects tab 0.
        BDLocal::setIntForKey(BDLocal::PESTANA_ACTUAL, 0);
        Utilidades::irPantallaNotificacion(c.screen, "5", c.live, c.tournament);
        // The new scene takes over when the stage advances, so its name can be read only after
        // this.
        stage.advance({});
        EXPECT_EQ(dynamic_cast<NamedScene&>(*stage.scene()).name, c.opened);
        EXPECT_FALSE(stage.isChangingScene());
    }
}

} // namespace
} // namespace kwizendor
