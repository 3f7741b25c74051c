/*
 * Gives popup tests a running app and an open ProbeScreen, whose callbacks add their names to
 * `events` in the order they come. A test acts on the popup, then empties the list with
 * takeEvents.
 */
#pragma once

// A signed-in player on a bare screen that notes every callback of the popup layer.

#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace kwizendor {

using namespace support;
using Events = std::vector<std::string>;

struct ProbeScreen : Alertas {
    bool init() {
        ponerMarco({.atras = [this] { events.emplace_back("back button"); }});
        teclaAtras([this] { events.emplace_back("back key"); });
        return Alertas::init();
    }

    void onCancel() override { events.emplace_back("cancel"); }
    void onConfirmar() override { events.emplace_back("confirm"); }
    void onSelecAmigo() override { events.emplace_back("friend"); }
    void onSalir() override { events.emplace_back("leave"); }
    void onSelecContrinMulti() override { events.emplace_back("opponent"); }
    void onCancelPartidaTR() override { events.emplace_back("stop waiting"); }
    const Node& popup() const { return *capaPopup; }

    Events events;
};

struct UiTest : testing::Test {
    static constexpr Punto BACK_BUTTON{40, 764};

    UiTest() { openScreen(); }

    void openScreen() {
        app.open(crearEscena<ProbeScreen>());
        // Drops what signing in and opening the screen left on record, so a test finds only what
        // it causes itself.
        app.network().clearRecord();
        app.host().clearRecord();
    }
    ProbeScreen& screen() const { return *app.screen<ProbeScreen>(); }
    /// Those since the last call.
    Events takeEvents() const { return std::exchange(screen().events, {}); }

    // Must stand before `me`, whose initialiser signs in through it; both are ready when the
    // constructor body opens the screen.
    TestApp app;
    Player me = app.signInAs("Marta");
};

} // namespace kwizendor
