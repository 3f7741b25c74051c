/*
 * Tests the prompts that send the player to the store, for a rating or for an update. Each answer
 * leaves its mark in the stored PUNTUAR_APP countdown, may open the store's address and ends in
 * one "cancel". A given version is offered once, so the tests also check that an offer which could
 * not be shown is not used up.
 */
#include "UiTest.h"

namespace kwizendor {
namespace {

using StorePrompt = UiTest;

TEST_F(StorePrompt, EachAnswerSetsTheCountdownAndSomeOpenTheStore) {
    struct Case {
        /// Of the update prompt; 0 for the rating prompt.
        int version;
        const char* button;
        int countdown;
        std::size_t visits;
    };
    // The update prompts use versions 7 and 8 because a second offer of 7 would not open.
    for (const Case& c : std::vector<Case>{{0, "bt_verde.png", -1, 1},
                                           {0, "bt_rojo.png", -1, 0},
                                           {0, "bt_azul.png", 30, 0},
                                           {7, "bt_verde.png", -1, 1},
                                           {8, "bt_rojo.png", 5, 0}}) {
        SCOPED_TRACE(fmt::format("{} {}", c.version, c.button));
        // A start value that tells "left alone" from "set": declining an update keeps the 5, the
        // other answers write -1 or 30.
        BDLocal::setIntForKey(BDLocal::PUNTUAR_APP, 5);
        const std::size_t before = app.urlsOpened().size();
        if (c.version == 0)
            screen().mostrarAlertaPuntuar();
        else
            screen().mostrarAlertaActualizar(c.version);
        // The second tap comes while the prompt is closing and must not open the store twice.
        app.touch(picture(c.button));
        app.tap(picture(c.button));

        EXPECT_EQ(BDLocal::getIntForKey(BDLocal::PUNTUAR_APP), c.countdown);
        EXPECT_EQ(app.urlsOpened().size() - before, c.visits);
        EXPECT_EQ(takeEvents(), Events{"cancel"});
    }
    EXPECT_EQ(app.urlsOpened().back(), Constantes::URL_MARKET_ANDROID);
}

TEST_F(StorePrompt, AVersionIsOfferedOnceAndNotSpentUnderAnotherPopup) {
    // Version 0 opens no prompt, or the alert after it would be dropped.
    screen().mostrarAlertaActualizar(0);
    screen().mostrarAlerta("A message");
    // Not shown because of the alert, so version 7 must still be on offer afterwards.
    screen().mostrarAlertaActualizar(7);
    app.pressBack();

    screen().mostrarAlertaActualizar(7);
    EXPECT_TRUE(app.sees(text("txt_actualizar")));
    app.pressBack();
    screen().mostrarAlertaActualizar(7);
    EXPECT_FALSE(screen().hayPopup);
}

TEST_F(StorePrompt, APopupAskedForWhileItClosesLeavesNoBackdrop) {
    screen().mostrarAlertaPuntuar();
    app.touch(text("mas_tarde"));
    // Asked for during the closing, this alert must not leave anything behind that swallows the
    // tap on the screen's button.
    screen().mostrarAlerta("A message");
    app.settle();
    app.tap(BACK_BUTTON);
    EXPECT_EQ(takeEvents(), (Events{"cancel", "back button"}));
}

} // namespace
} // namespace kwizendor
