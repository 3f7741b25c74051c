/*
 * Lays pages out in a row and moves the row sideways by one offset, from which `setOffset` derives
 * each page's position. A drag changes that offset directly; its release, the wheel and
 * `scrollToPage` end in a slide tagged `SLIDE`, while `jumpToPage` sets the offset at once. The
 * current page changes when a slide starts, not when it arrives, so a touch that interrupts it
 * counts from the target.
 */
#include "engine/PageView.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view SLIDE = "page slide";
constexpr Seconds SLIDE_TIME{0.3};
/// A swipe over this share of the view's width turns the page.
constexpr float TURNING_SHARE = 0.12F;

} // namespace

PageView::PageView(Size size) {
    setSize(size);
    onTouch({.began = [this](Vec2 point) { return beginTouch(point); },
             .moved = [this](Vec2 point) { moveTouch(point); },
             .ended = [this](Vec2 point) { endTouch(point); },
             .cancelled = [this] { cancelTouch(); }});
}

Node& PageView::addPage() {
    // The count before appending is the new page's index. Subtracting the offset fits it into a
    // scrolled row: with a width of 300 and an offset of 300, the third page lands at 600 - 300 =
    // 300.
    Node& page = add(make<Node>()).setSize(size()).setPosition({offsetOf(pageCount()) - offset_, 0});
    pages_.emplace_back(page);
    return page;
}

int PageView::pageCount() const {
    return static_cast<int>(pages_.size());
}

int PageView::currentPage() const {
    return current_;
}

void PageView::scrollToPage(int page) {
    if (!hasPage(page))
        return;
    current_ = page;
    const auto report = [this] {
        // Runs a copy, so that the handler may replace or clear `onTurned` meanwhile.
        if (const auto handler = onTurned)
            handler();
    };
    run({act::tween(SLIDE_TIME, offset_, offsetOf(page), Ease::Out, [this](float offset) { setOffset(offset); }),
         act::call(report)},
        SLIDE);
}

void PageView::jumpToPage(int page) {
    if (!hasPage(page))
        return;
    current_ = page;
    stopAction(SLIDE);
    setOffset(offsetOf(page));
}

bool PageView::handleWheel(float notches) {
    // One flick of a wheel is several notches, but should turn one page.
    if (notches != 0 && !isRunning(SLIDE))
        scrollToPage(current_ + (notches < 0 ? 1 : -1));
    return true;
}

bool PageView::isGliding() const {
    return isRunning(SLIDE);
}

bool PageView::beginTouch(Vec2 point) {
    drag_ = Drag(point);
    return !pages_.empty() && isShown() && contains(point);
}

void PageView::moveTouch(Vec2 point) {
    const float step = drag_.moveTo(point).x;
    if (!drag_.isDragging())
        return;
    stopAction(SLIDE);
    // The upper bound cannot be negative, as `beginTouch` refuses a view without pages.
    setOffset(std::clamp(offset_ - step / toScreen().scale.x, 0.0F, offsetOf(pageCount() - 1)));
}

void PageView::endTouch(Vec2 point) {
    moveTouch(point);
    if (!drag_.isDragging())
        return;
    const float travel = drag_.travel().x;
    const int neighbour = current_ + (travel < 0 ? 1 : -1);
    // With bounds 500 wide the threshold is 60: a travel of -70 leads to the next page, while -50,
    // or -70 on the last page, slides back.
    const bool turns = std::abs(travel) >= TURNING_SHARE * bounds().size.width && hasPage(neighbour);
    scrollToPage(turns ? neighbour : current_);
}

void PageView::cancelTouch() {
    // A swipe cut short leaves no page halfway.
    if (drag_.isDragging())
        scrollToPage(current_);
}

float PageView::offsetOf(int page) const {
    return static_cast<float>(page) * size().width;
}

void PageView::setOffset(float offset) {
    offset_ = offset;
    int index = 0;
    for (const auto& page : pages_)
        page->setPosition({offsetOf(index++) - offset_, 0});
}

} // namespace engine
