/*
 * Drives ListView and PageView with synthetic touches and wheel events, and checks where their
 * content comes to rest. ScrollingTest supplies the drag and an icon that competes for touches;
 * the two fixtures derived from it each put one view into the scene and record what the view
 * reports, selected rows or turned pages. Positions have their origin at the lower left, so
 * content that scrolls towards its end moves up. Movement takes stage time, so most checks wait
 * before they read a position.
 */
#include "StageFixture.h"
#include "engine/Capture.h"
#include "engine/ListView.h"
#include "engine/PageView.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Notes its tag whenever it is drawn.
class Witness : public Node {
public:
    explicit Witness(std::vector<int>& drawn) : drawn_(drawn) {}

protected:
    void draw(Canvas&, const Transform&) const override { drawn_.push_back(tag()); }

private:
    std::vector<int>& drawn_;
};

// With the default pause the finger is at rest when it lifts, so the content stays where the drag
// left it. A pause of 0s lets go at full speed and makes the drag a flick.
class ScrollingTest : public StageFixture {
protected:
    /// Moves in five frames, and rests for `pause` before letting go.
    void drag(Vec2 from, Vec2 travel, Seconds pause = 1s) {
        input(TouchEvent{Phase::Began, from});
        for (const float share : {0.2F, 0.4F, 0.6F, 0.8F, 1.0F})
            input(TouchEvent{Phase::Moved, from + travel * share});
        wait(pause);
        input(TouchEvent{Phase::Ended, from + travel});
    }

    /// A square that claims the touches that begin on it, and notes how each ends.
    Node& addIcon(Node& parent, Vec2 position) {
        Node& icon = parent.add(make<Node>()).setSize({100, 100}).setPosition(position);
        // The handler returns whether it claims the touch; a point outside the icon is left to the
        // nodes behind it. The lambdas capture the icon and the fixture by reference, so both must
        // outlive the touch.
        icon.onTouch({.began = [&icon](Vec2 point) { return icon.contains(point); },
                      .ended = [this](Vec2) { iconHeard.emplace_back("ended"); },
                      .cancelled = [this] { iconHeard.emplace_back("cancelled"); }});
        return icon;
    }

    std::vector<std::string> iconHeard;
};

/// A list from y 200 to 700 with thirty rows, each 100 high.
class ListViewTest : public ScrollingTest {
protected:
    ListViewTest() {
        list.setPosition({0, 200});
        for (int index = 0; index < 30; ++index) {
            const auto row = make<Node>();
            // Even rows are anchored at their centre and odd ones at their corner, so a list that
            // stacked by position instead of by bounds would misplace every other row.
            row->setSize({400, 100}).setAnchor(index % 2 == 0 ? Vec2{0.5F, 0.5F} : Vec2{});
            list.append(row, [this, index] { selected.push_back(index); });
        }
    }

    Node& row(std::size_t index) { return *list.rows().at(index); }
    // The top of the first row rests at 700, the upper edge of the list, and rises by as much as
    // the list has scrolled.
    float scrolled() { return row(0).bounds().top() - 700; }

    ListView& list = scene->add(make<ListView>(Size{600, 500}));
    std::vector<int> selected;
};

TEST_F(ListViewTest, RowsStackFromTheTopWhateverTheirAnchor) {
    // A row of width 400 is centred in the list of 600: (600 - 400) / 2 = 100 on the left.
    EXPECT_EQ(row(0).bounds(), (Rect{{100, 600}, {400, 100}}));
    EXPECT_EQ(row(1).bounds(), (Rect{{100, 500}, {400, 100}}));
    list.scrollToBottom();
    EXPECT_EQ(row(29).bounds().bottom(), 200);
}

TEST_F(ListViewTest, OnlyRowsInViewAreDrawn) {
    std::vector<int> drawn;
    int index = 0;
    for (const auto& each : list.rows())
        each->add(make<Witness>(drawn)).setTag(index++);
    // Scrolled by 250, the list shows the stretch from 250 to 750 of its content: row 2 (200 to
    // 300) is cut at the top and row 7 (700 to 800) at the bottom.
    drag({300, 250}, {0, 250});

    const Capture capture;
    EXPECT_THAT(drawn, ElementsAre(2, 3, 4, 5, 6, 7));
}

TEST_F(ListViewTest, ATapSelectsItsRowButADragOnlyScrolls) {
    // Row 1 spans y 500 to 600. The drag after it starts on row 4, from 200 to 300, and strays so
    // little that it still counts as a tap.
    tap({300, 550});
    drag({300, 250}, {5, 5});
    EXPECT_THAT(selected, ElementsAre(1, 4));
    EXPECT_EQ(scrolled(), 0);

    drag({300, 250}, {0, 300});
    wait(1s);
    EXPECT_EQ(scrolled(), 300);
    // After scrolling by 300, y 550 lies 700 - 550 + 300 = 450 into the content, which is row 4
    // again.
    tap({300, 550});
    EXPECT_THAT(selected, ElementsAre(1, 4, 4));

    // Going back by 600 from 300 would end at -300, but the list stops at its start.
    drag({300, 650}, {0, -600});
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ListViewTest, AFlickGlidesOnUntilATouchHaltsItWithoutSelecting) {
    // The finger itself moves the list by 200; whatever `halted` shows beyond that is the glide.
    drag({300, 250}, {0, 200}, 0s);
    wait(0.1s);
    tap({300, 450});
    const float halted = scrolled();
    wait(1s);

    EXPECT_GT(halted, 300);
    EXPECT_EQ(scrolled(), halted);
    EXPECT_THAT(selected, IsEmpty());
}

TEST_F(ListViewTest, AnIconGetsTheTouchBeforeItsRowButNotOutsideTheList) {
    int iconTouches = 0;
    Node& icon = row(5).add(make<Node>()).setSize({100, 100});
    // Counts a touch only if it lies on the icon; the comparison is then true and claims it.
    icon.onTouch({.began = [&](Vec2 point) { return icon.contains(point) && ++iconTouches > 0; }});

    // Row 5 spans y 100 to 200, just below the list, so its icon is out of view and must not
    // react. Revealing it takes a scroll of exactly one row, 100.
    tap(icon.bounds().centre());
    EXPECT_EQ(iconTouches, 0);
    list.reveal(icon);
    EXPECT_EQ(scrolled(), 100);
    tap(icon.bounds().centre());
    EXPECT_EQ(iconTouches, 1);
    EXPECT_THAT(selected, IsEmpty());

    list.reveal(row(0));
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ListViewTest, ADragThatStartsOnAnIconScrollsTheListAndTheIconHearsNoEnd) {
    const Vec2 onIcon = addIcon(row(1), {}).bounds().centre();
    drag(onIcon, {5, 5});
    drag(onIcon, {0, 300});

    EXPECT_THAT(iconHeard, ElementsAre("ended", "cancelled"));
    EXPECT_EQ(scrolled(), 300);
    EXPECT_THAT(selected, IsEmpty());
}

TEST_F(ListViewTest, ATouchThatHaltsAGlideOnAnIconPressesNothing) {
    // Each icon is as high as its row, so x 150 meets an icon wherever the glide is halted. The
    // drag starts at x 300, beside the icons.
    for (const auto& each : list.rows())
        addIcon(*each, {});
    drag({300, 250}, {0, 200}, 0s);
    wait(0.1s);
    tap({150, 450});
    const float halted = scrolled();
    wait(1s);
    EXPECT_EQ(scrolled(), halted);
    EXPECT_THAT(iconHeard, IsEmpty());
    EXPECT_THAT(selected, IsEmpty());

    // With the list at rest, the same tap now reaches an icon.
    tap({150, 450});
    EXPECT_THAT(iconHeard, ElementsAre("ended"));
}

TEST_F(ListViewTest, TheWheelScrollsUpToTheEnds) {
    input(WheelEvent{{300, 400}, -1});
    EXPECT_GT(scrolled(), 0);
    input(WheelEvent{{300, 400}, -1000});
    // Thirty rows of 100 less the 500 in view leave 2500 to scroll.
    EXPECT_EQ(scrolled(), 2500);
    input(WheelEvent{{300, 400}, 1000});
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ListViewTest, AHiddenListLetsInputThrough) {
    int touchesBehind = 0;
    scene->onTouch({.began = [&](Vec2) { return ++touchesBehind > 0; }});
    list.setVisible(false);
    tap({300, 550});
    input(WheelEvent{{300, 400}, -1});

    EXPECT_EQ(touchesBehind, 1);
    EXPECT_THAT(selected, IsEmpty());
    EXPECT_EQ(scrolled(), 0);
}

TEST_F(ListViewTest, AHandlerMayClearAndRemoveTheList) {
    // The handler runs while its own row is being removed, and uses its captured `this` after
    // clear(), so the list must keep it alive until it returns. The fixture holds the list by
    // plain reference only, hence the size is read before detach().
    list.append(make<Node>()->setSize({400, 100}), [this] {
        list.clear();
        selected.push_back(static_cast<int>(list.rows().size()));
        list.detach();
    });
    list.scrollToBottom();
    tap({300, 250});
    EXPECT_THAT(selected, ElementsAre(0));
}

class PageViewTest : public ScrollingTest {
protected:
    PageViewTest() {
        view.onTurned = [this] { turns.push_back(view.currentPage()); };
    }

    PageView& view = scene->add(make<PageView>(stage.size()));
    // Needs `view`, so it must be declared after it. Braces evaluate from left to right, which
    // makes the index here the page number.
    std::vector<Ref<Node>> pages{view.addPage(), view.addPage(), view.addPage()};
    std::vector<int> turns;
};

TEST_F(PageViewTest, OnlyALongEnoughSwipeTurnsAndNeverPastTheEnds) {
    // Travel and the page expected afterwards. The first swipe pulls back from page 0, the second
    // is too short, and the fifth pushes on from the last page; each still reports the page it
    // settles on.
    const std::vector<std::pair<float, int>> swipes{{300, 0}, {-40, 0}, {-300, 1}, {-300, 2}, {-300, 2}, {300, 1}};
    for (const auto& [travel, page] : swipes) {
        drag({360, 600}, {travel, 0});
        wait(1s);
        // exchange() empties the record, so each swipe is judged by its own report.
        EXPECT_THAT(std::exchange(turns, {}), ElementsAre(page));
        EXPECT_EQ(pages.at(static_cast<std::size_t>(page))->bounds().left(), 0);
    }
}

TEST_F(PageViewTest, ASwipeThatStartsOnAnIconTurnsThePage) {
    drag(addIcon(*pages[0], {300, 550}).bounds().centre(), {-300, 0});
    wait(1s);
    EXPECT_THAT(iconHeard, ElementsAre("cancelled"));
    EXPECT_THAT(turns, ElementsAre(1));
}

TEST_F(PageViewTest, ASwipeThatAModalNodeCutsShortLeavesNoPageHalfway) {
    /// Keeps every input from what lies behind it.
    class Modal : public Node {
    protected:
        bool isModal() const override { return true; }
    };
    // Sent by hand instead of with drag(), since the modal node has to appear between two moves.
    // The later events no longer reach the view, which must settle without hearing the touch end.
    input(TouchEvent{Phase::Began, {360, 600}});
    input(TouchEvent{Phase::Moved, {160, 600}});
    scene->add(make<Modal>());
    input(TouchEvent{Phase::Moved, {100, 600}});
    input(TouchEvent{Phase::Ended, {100, 600}});
    wait(1s);
    EXPECT_EQ(pages[0]->bounds().left(), 0);
    EXPECT_THAT(turns, ElementsAre(0));
}

TEST_F(PageViewTest, ScrollingByCodeReportsOnceSettledAndJumpingNever) {
    view.scrollToPage(1);
    wait(0.1s);
    // currentPage() already gives the target, 1, while the view is still moving, so this asks for
    // page 2. The tap that follows must not stop the movement.
    view.scrollToPage(view.currentPage() + 1);
    tap({360, 600});
    EXPECT_THAT(turns, IsEmpty());
    wait(1s);
    EXPECT_THAT(turns, ElementsAre(2));

    // The last page is 2, so this leads nowhere and reports nothing.
    view.scrollToPage(3);
    wait(1s);
    view.jumpToPage(0);
    EXPECT_EQ(pages[0]->bounds().left(), 0);
    wait(1s);
    EXPECT_THAT(turns, ElementsAre(2));
}

TEST_F(PageViewTest, OneFlickOfTheWheelTurnsOnePage) {
    for (int notch = 0; notch < 3; ++notch)
        input(WheelEvent{{360, 600}, -1});
    wait(1s);
    EXPECT_THAT(turns, ElementsAre(1));
}

} // namespace
} // namespace engine
