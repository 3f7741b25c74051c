#include "FactoryTest.h"
#include "screens/factory/PantallaFabrica.h"
#include "screens/factory/PantallaFabricaMisPreg.h"
#include "screens/factory/PantallaFabricaSugerirValidar.h"
#include "screens/settings/PantallaMenu.h"

namespace kwizendor {
namespace {

using namespace support;
using Navigation = FactoryTest;

TEST_F(Navigation, TheBackButtonAndTheBackKeyEachHaveTheirDestination) {
    using Check = std::function<bool()>;
    const Check menu = [this] { return app.showing<PantallaMenu>(); };
    const Check hub = [this] { return app.showing<PantallaFabrica>(); };
    const Check mine = [this] { return app.showing<PantallaFabricaMisPreg>(); };
    const auto chooser = [this](const char* title) -> Check {
        return [this, title] { return app.showing<PantallaFabricaSugerirValidar>() && app.sees(text(title)); };
    };
    const struct {
        std::vector<Query> road;
        Check afterButton;
        Check afterKey;
    } cases[] = {
        {{}, menu, menu},
        {{text("sugerir_preguntas")}, hub, hub},
        {{text("validar_preguntas")}, hub, hub},
        {{text("sugerir_preguntas"), picture("bt_ico_tres_raya_1.png")},
         chooser("sugerir_preguntas"),
         chooser("validar_preguntas")},
        {{text("mis_preguntas")}, hub, menu},
        {{text("mis_preguntas"), text("mis_preguntas_calif")}, mine, mine},
    };

    BDLocal::setBoolForKey(BDLocal::BD_LOCAL_MOSTRAR_ALERTA_METER_PREG, true);
    for (const auto& each : cases) {
        for (const bool byKey : {false, true}) {
            app.open(PantallaFabrica::createScene());
            for (const Query& step : each.road)
                app.tap(step);
            const std::string start = app.describe();
            byKey ? app.pressBack() : app.tap(picture("bt_atras.png"));
            EXPECT_TRUE(byKey ? each.afterKey() : each.afterButton()) << "by key: " << byKey << ", from " << start;
        }
    }
}

TEST_F(Navigation, RatingIsExplainedOnTheFirstVisitOnly) {
    app.open(PantallaFabricaSugerirValidar::createScene(PantallaFabricaSugerirValidar::Tarea::Sugerir));
    EXPECT_FALSE(app.sees(text("alerta_meter_preguntas")));

    app.open(PantallaFabricaSugerirValidar::createScene(PantallaFabricaSugerirValidar::Tarea::Validar));
    EXPECT_TRUE(app.sees(text("alerta_meter_preguntas")));
    app.pressBack();
    EXPECT_TRUE(app.sees(text("validar_preguntas")));

    app.open(PantallaFabricaSugerirValidar::createScene(PantallaFabricaSugerirValidar::Tarea::Validar));
    EXPECT_FALSE(app.sees(text("alerta_meter_preguntas")));
}

TEST_F(Navigation, TheChosenFlagAndCategoryGoWithTheRequest) {
    app.open(PantallaFabricaSugerirValidar::createScene(PantallaFabricaSugerirValidar::Tarea::Validar));
    accept("alerta_meter_preguntas");
    app.tap(picture("bt_ger_off.png"));
    app.tap(picture("bt_ico_tres_raya_6.png"));

    const auto request = app.network().lastSent("obtener_preguntas_para_validar");
    EXPECT_EQ(request["idioma"], "de");
    EXPECT_EQ(request["categoria"], 6);
}

} // namespace
} // namespace kwizendor
