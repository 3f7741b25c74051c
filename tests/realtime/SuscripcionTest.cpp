/*
 * Checks how a screen's callbacks are tied to its lifetime. A Suscripcion places callbacks in
 * Aviso slots or in a Ranura, and its destruction clears those that are still its own, leaving
 * alone a slot that another owner or a plain assignment has since filled. A callback may also
 * clear its own slot while it runs.
 */
#include "realtime/ListenerPartidas.h"
#include "realtime/Suscripcion.h"

#include <gtest/gtest.h>

namespace kwizendor {
namespace {

TEST(Suscripcion, AScreenThatGoesClearsOnlyTheCallbacksThatAreStillItsOwn) {
    Aviso<> kept;
    Aviso<> replaced;
    Aviso<> unowned;
    Ranura<ListenerPartidas> search;
    std::string calls;
    // Fires the slots in a fixed order and returns what ran, so an empty slot simply adds nothing
    // to the text.
    const auto fireAll = [&] {
        calls.clear();
        for (const Aviso<>* aviso : {&kept, &replaced, &unowned})
            avisar(*aviso);
        avisar(search.actual().onNoRandom);
        return calls;
    };
    EXPECT_EQ(fireAll(), "");

    std::optional<Suscripcion> oldScreen(std::in_place);
    for (Aviso<>* aviso : {&kept, &replaced, &unowned})
        oldScreen->poner(*aviso, [&] { calls += "old "; });
    oldScreen->poner(search, {.onNoRandom = [&] { calls += "search "; }});
    const Suscripcion newScreen;
    newScreen.poner(replaced, [&] { calls += "new "; });
    unowned = [&] { calls += "unowned "; };
    EXPECT_EQ(fireAll(), "old new unowned search ");

    // kept and search still held the old screen's callbacks and fall silent; the other two had
    // been replaced.
    oldScreen.reset();
    EXPECT_EQ(fireAll(), "new unowned ");
}

TEST(Suscripcion, ACallbackMayReplaceItselfWhileItRuns) {
    Aviso<> aviso;
    // The callback owns this pointer, so the weak one shows exactly when the callback's captures
    // are destroyed.
    auto captured = std::make_shared<int>();
    const std::weak_ptr watcher = captured;
    aviso = [&aviso, &watcher, captured = std::move(captured)] {
        // Clears the slot from inside its own callback. The captures must survive until the call
        // returns, or the next line would use a destroyed object.
        aviso = nullptr;
        EXPECT_FALSE(watcher.expired());
    };
    avisar(aviso);
    EXPECT_TRUE(watcher.expired());
}

} // namespace
} // namespace kwizendor
