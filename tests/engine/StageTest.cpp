/*
 * Checks the stage from outside: drawing through the pixels of a Capture, and input, actions,
 * timers and scene changes through the order of their callbacks. The callbacks append names to one
 * vector, which a test compares at its end, so a call too many fails as surely as a missing one.
 * Time moves in chosen steps, which lets a test place two events in the same frame or in
 * neighbouring ones.
 */
#include "StageFixture.h"
#include "engine/Capture.h"
#include "engine/ColorLayer.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class StageTest : public StageFixture {
protected:
    // The returned callback holds a pointer to the fixture and its own copy of the text, so the
    // string passed in may be a temporary.
    std::function<void()> note(std::string what) {
        return [this, what = std::move(what)] { happened.push_back(what); };
    }
    /// Notes "NAME" when a touch is offered, "NAME up" when it ends and "NAME cancelled" when it is taken away.
    Node& listen(Node& parent, const std::string& name, bool claims, int z = 0) {
        // The node gets no size, and touches still reach it wherever they land. Which listener
        // hears a touch therefore depends on depth, order and claims alone.
        Node& node = parent.add(make<Node>(), z);
        node.onTouch({.began =
                          [=, this](Vec2) {
                              happened.push_back(name);
                              return claims;
                          },
                      .ended = [=, this](Vec2) { happened.push_back(name + " up"); },
                      .cancelled = [=, this] { happened.push_back(name + " cancelled"); }});
        return node;
    }

    std::vector<std::string> happened;
};

TEST_F(StageTest, ChildrenArePlacedFromTheLowerLeftAndInheritScaleButNotOpacity) {
    Node& parent = scene->add(make<ColorLayer>(RED.withAlpha(51), Size{200, 100}));
    parent.setAnchor({0.5, 0.5}).setPosition({300, 300}).setScale(2);
    Node& child = parent.add(make<ColorLayer>(GREEN, Size{10, 10})).setPosition({20, 30});

    // The parent measures 400 by 200 at scale 2, so its lower left corner lies at 300 - 200 = 100
    // and 300 - 100 = 200. The child's offset doubles too: 100 + 2 * 20 = 140 and 200 + 2 * 30 =
    // 260.
    EXPECT_EQ(child.bounds(), (Rect{{140, 260}, {20, 20}}));
    EXPECT_EQ(Capture().colorAt({150, 270}), GREEN);
    // This point is left of the child but on the parent. An alpha of 51 is a fifth of 255, so red
    // over black gives 51, while the child above kept its full green.
    EXPECT_EQ(Capture().colorAt({130, 270}), (Color{51, 0, 0}));
    parent.setVisible(false);
    EXPECT_EQ(Capture().colorAt({150, 270}), BLACK);
}

TEST_F(StageTest, DrawsByDepthThenInTheOrderAdded) {
    Node& parent = scene->add(make<ColorLayer>(WHITE, Size{40, 10}));
    // Red starts at depth 2 and moves to 1, which still leaves it in front of the siblings at 0.
    parent.add(make<ColorLayer>(RED, Size{10, 10}), 2).setZ(1);
    Node& green = parent.add(make<ColorLayer>(GREEN, Size{30, 10}));
    parent.add(make<ColorLayer>(BLUE, Size{20, 10}));
    // A negative depth puts a child behind its own parent: grey shows only at x = 45, beyond the
    // 40 units that white covers.
    parent.add(make<ColorLayer>(GREY, Size{50, 10}), -1);
    // Green already has depth 0. Setting it again must not move it behind blue in the order, or x
    // = 15 would turn green.
    green.setZ(0);

    const Capture capture;
    std::vector<Color> row;
    for (const float x : {5.0F, 15.0F, 25.0F, 35.0F, 45.0F})
        row.push_back(capture.colorAt({x, 5}));
    EXPECT_THAT(row, ElementsAre(RED, BLUE, GREEN, WHITE, GREY));
}

TEST_F(StageTest, AsksForDrawingOnlyAfterAVisibleChange) {
    Node& node = scene->add(make<Node>());
    const auto redraws = [&](const std::function<void()>& change) {
        // Reading the flag also clears it, so what earlier steps left behind doesn't count for
        // this change.
        stage.takeNeedsDrawing();
        change();
        stage.advance(FRAME);
        return stage.takeNeedsDrawing();
    };
    EXPECT_TRUE(redraws([&] { node.setPosition({1, 1}); }));
    EXPECT_FALSE(redraws([&] { node.setPosition({1, 1}); }));
    EXPECT_TRUE(redraws([&] { node.setVisible(false); }));
    // The position does change here, but the node is hidden, so the picture stays the same.
    EXPECT_FALSE(redraws([&] { node.setPosition({2, 2}); }));
    EXPECT_TRUE(redraws([&] { node.setVisible(true); }));
    EXPECT_TRUE(redraws([&] { node.detach(); }));
}

TEST_F(StageTest, ATouchGoesFromFrontToBackUntilItIsClaimed) {
    // Being invisible doesn't keep a node from being offered touches. This one declines, so the
    // touch goes on, and it hears nothing of the end.
    listen(*scene, "front", false, 2).setVisible(false);
    listen(*scene, "back", true);
    listen(*scene, "middle", true);
    // The layer lies between "front" and the others and covers the screen, yet without a touch
    // handler it doesn't stop the touch.
    scene->add(make<ColorLayer>(BLACK, SCREEN), 1);
    tap({10, 10});
    EXPECT_THAT(happened, ElementsAre("front", "middle", "middle up"));
}

TEST_F(StageTest, AModalNodeThatComesInFrontTakesTheTouchAway) {
    /// Keeps every input from what lies behind it.
    class Modal : public Node {
    protected:
        bool isModal() const override { return true; }
    };
    listen(*scene, "button", true);
    input(TouchEvent{Phase::Began, {10, 10}});
    // The button has claimed the touch and its finger is still down. The next frame must cancel
    // it, so the later Ended brings no "button up", and the tap that follows stops at the modal
    // node.
    Node& modal = scene->add(make<Modal>());
    input(TouchEvent{Phase::Moved, {10, 10}});
    input(TouchEvent{Phase::Ended, {10, 10}});
    tap({10, 10});
    modal.detach();
    tap({10, 10});
    EXPECT_THAT(happened, ElementsAre("button", "button cancelled", "button", "button up"));
}

TEST_F(StageTest, AHandlerMayRemoveNodesItsOwnIncludedAndAddOthers) {
    listen(*scene, "back", true);
    Node& popup = scene->add(make<Node>());
    listen(popup, "removed", true);
    const Weak<Node> watch = popup;
    // This node was added to the popup after "removed", so it is asked first. Its handler goes on
    // using its captures after detaching the popup that contains it, so the closure has to outlive
    // that call.
    popup.add(make<Node>()).onTouch({.began = [&](Vec2) {
        popup.detach();
        listen(*scene, "added", true);
        return false;
    }});

    tap({10, 10});
    // "removed" is skipped because it left the scene, and "added" because it arrived during the
    // delivery. The unclaimed touch still carries on to "back".
    EXPECT_THAT(happened, ElementsAre("back", "back up"));
    EXPECT_EQ(watch.get(), nullptr);
}

TEST_F(StageTest, OnlyTheFrontmostHandlerGetsTheBackKey) {
    scene->onBackKey(note("screen"));
    Node& popup = scene->add(make<Node>());
    popup.onBackKey([&] {
        // Detaching gives up the back key, so the second press reaches the scene. The first press
        // doesn't, although the popup is gone by the time its handler returns.
        popup.detach();
        happened.emplace_back("popup");
    });
    input(Key::Back);
    input(Key::Back);
    EXPECT_THAT(happened, ElementsAre("popup", "screen"));
}

TEST_F(StageTest, AFrameRunsInputThenActionsThenTimersAndWhatTheyStartWaits) {
    // Timer, action and input are set up in the reverse of the order they must run in, so the
    // result can't come from the order of registration.
    scene->startTimer("tick", 1s, note("timer"));
    scene->add(make<Node>()).after(1s, [&] {
        happened.emplace_back("action");
        scene->after(0s, note("next frame"));
    });
    scene->onBackKey(note("input"));
    stage.post(Key::Back);

    stage.advance(1s);
    EXPECT_THAT(happened, ElementsAre("input", "action", "timer"));
    // A frame of zero length is enough for an action due after 0s, but it has to be a new frame.
    stage.advance(0s);
    EXPECT_EQ(happened.back(), "next frame");
}

TEST_F(StageTest, StepsFollowOneAnotherFromWhereTheLastEndedAndEndExactly) {
    Node& node = scene->add(make<Node>());
    node.run({act::moveTo(1s, {100, 0}), act::moveTo(1s, {100, 50}, Ease::BackOut), act::fadeTo(0.3s, 77)});
    stage.advance(0.25s);
    EXPECT_EQ(node.position(), (Vec2{25, 0}));
    // The first move has 0.75s left, so the other 0.75s must carry over into the second. BackOut
    // overshoots its target before settling, hence a y above 50 here.
    stage.advance(1.5s);
    EXPECT_GT(node.position().y, 50);
    // The three steps take 2.3s and 2.75s have passed by now, so both targets must be met exactly,
    // with no trace of the overshoot.
    wait(1s);
    EXPECT_EQ(node.position(), (Vec2{100, 50}));
    EXPECT_EQ(node.opacity(), 77);
}

TEST_F(StageTest, RemovingANodeCancelsItsDescendantsWithinTheFrame) {
    Node& parent = scene->add(make<Node>());
    Node& child = parent.add(make<Node>());
    // The child's action and timer fall due in the same frame in which the parent leaves, and
    // neither may run. The parent's own sequence also stops at the detach.
    parent.run({act::detach(), act::call(note("after the end"))});
    child.after(0s, note("action"));
    child.startTimer("tick", FRAME, note("timer"));
    wait(1s);
    EXPECT_THAT(happened, IsEmpty());
}

TEST_F(StageTest, StoppingActionsLeavesChildrenAndTimersAlone) {
    scene->after(1s, note("own"));
    scene->add(make<Node>()).after(1s, note("child"));
    scene->startTimer("tick", 1s, note("timer"));
    scene->stopActions();
    stage.advance(1s);
    EXPECT_THAT(happened, ElementsAre("child", "timer"));
}

// Steps of 15ms don't divide 0.1s, so the remainder must carry over. 999 steps make 14.985s and
// 149 ticks, and the next one reaches 15s and the 150th. Restarting from zero at a tick would need
// 105ms for each and give only 142.
TEST_F(StageTest, ATimerNeitherDoublesNorDriftsAndMayStopItself) {
    int ticks = 0;
    const auto tick = [&] {
        if (++ticks == 150)
            scene->stopTimer("clock");
    };
    scene->startTimer("clock", 0.1s, tick);
    // Starting a timer under a name in use replaces it; a second one beside it would double the
    // count.
    scene->startTimer("clock", 0.1s, tick);
    for (int frame = 0; frame < 999; ++frame)
        stage.advance(15ms);
    EXPECT_EQ(ticks, 149);
    stage.advance(15ms);
    EXPECT_EQ(ticks, 150);
    stage.advance(1s);
    EXPECT_EQ(ticks, 150);
}

TEST_F(StageTest, TheLastSceneAskedForComesInWhenTheFrameEnds) {
    const auto loser = make<Node>();
    const auto winner = make<Node>();
    loser->after(0s, note("loser"));
    winner->after(1s, note("winner"));
    scene->after(2s, note("old"));
    // The fixture still holds the old scene after the change, so the lifetime must end with its
    // leaving the stage and not with its destruction.
    const Lifetime old = scene->lifetime();

    stage.show(loser);
    stage.show(winner);
    stage.show(winner);
    EXPECT_EQ(stage.scene(), scene.get());
    // The winner comes in as this frame ends, so the second doesn't count towards its action,
    // which needs the next one.
    stage.advance(1s);
    EXPECT_EQ(stage.scene(), winner.get());
    EXPECT_FALSE(old.isAlive());
    EXPECT_THAT(happened, IsEmpty());
    stage.advance(1s);
    EXPECT_THAT(happened, ElementsAre("winner"));
}

TEST_F(StageTest, ATransitionShowsBothScenesAndTakesNoInput) {
    scene->add(make<ColorLayer>(RED, SCREEN));
    const auto next = make<ColorLayer>(GREEN, SCREEN);
    listen(*next, "next", true);
    // This child hangs out to the left of the incoming scene, over the half where the old one
    // still shows. Red at x = 350 proves that it is cut off there.
    next->add(make<ColorLayer>(BLUE, SCREEN)).setPosition({-SCREEN.width, 0});
    stage.show(next, {Transition::Kind::SlideFromRight, 1s});
    // One frame brings the transition in. Half of its second then puts the edge at 720 / 2 = 360,
    // between the two points looked at.
    stage.advance(FRAME);
    stage.advance(0.5s);

    EXPECT_EQ(stage.scene(), next.get());
    EXPECT_EQ(Capture().colorAt({350, 600}), RED);
    EXPECT_EQ(Capture().colorAt({370, 600}), GREEN);
    tap({400, 10});
    EXPECT_THAT(happened, IsEmpty());
    wait(0.5s);
    tap({400, 10});
    EXPECT_THAT(happened, ElementsAre("next", "next up"));
}

} // namespace
} // namespace engine
