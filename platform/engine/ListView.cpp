/*
 * Turns touches and wheel notches into one scroll offset and places the rows and the indicator by
 * it. A touch runs through `beginTouch`, `moveTouch` and `endTouch` while a timer samples the
 * speed; the release then glides or selects the row under the point. Each change of the offset
 * goes through `setOffset`, which clamps it to the content. Jumps stop a glide first, or its next
 * step would overwrite them.
 */
#include "engine/ListView.h"

#include "engine/ColorLayer.h"

#include <algorithm>

namespace engine {
namespace {

constexpr float WHEEL_STEP = 110;

constexpr std::string_view SPEED_TIMER = "list speed";
constexpr Seconds SPEED_INTERVAL{1.0 / 60};
/// The share of the newest sample in the smoothed speed.
constexpr float SPEED_SMOOTHING = 0.4F;

constexpr std::string_view GLIDE = "list glide";
constexpr Seconds GLIDE_TIME{0.9};
constexpr float MIN_GLIDE_SPEED = 200;
constexpr float MAX_GLIDE_SPEED = 6000;
/// `Ease::Out` sets off at this multiple of its mean speed.
constexpr float GLIDE_LAUNCH = 3;

constexpr Color INDICATOR_COLOR{110, 110, 120, 150};
constexpr float INDICATOR_WIDTH = 6;
constexpr float INDICATOR_MARGIN = 3;
constexpr float INDICATOR_MIN_LENGTH = 48;

} // namespace

ListView::ListView(Size size) : indicator_(make<ColorLayer>(INDICATOR_COLOR, Size{})) {
    setSize(size);
    // Rows are added at depth 0, so depth 1 keeps the indicator in front of them.
    add(indicator_, 1).setVisible(false);
    onTouch({.began = [this](Vec2 point) { return beginTouch(point); },
             .moved = [this](Vec2 point) { moveTouch(point); },
             .ended = [this](Vec2 point) { endTouch(point); }});
}

void ListView::append(const Ref<Node>& row, std::function<void()> onSelected) {
    const float width = row->size().width * row->scale().x;
    const float height = row->size().height * row->scale().y;
    add(row).setPosition({(size().width - width) / 2 + row->anchor().x * width, 0});
    contentHeight_ += height;
    // With 100 pixels of rows before it, a row 50 high and anchored at its middle gets the depth
    // 150 - 25 = 125.
    rows_.push_back({row, contentHeight_ - row->anchor().y * height, std::move(onSelected)});
    place(rows_.back());
    placeIndicator();
}

std::vector<Ref<Node>> ListView::rows() const {
    std::vector<Ref<Node>> nodes;
    nodes.reserve(rows_.size());
    for (const Row& row : rows_)
        nodes.push_back(row.node);
    return nodes;
}

void ListView::clear() {
    // The rows leave `rows_` before they are detached, so the list never refers to a row that has
    // gone.
    for (const Row& row : std::exchange(rows_, {}))
        row.node->detach();
    contentHeight_ = 0;
    jumpTo(0);
}

void ListView::scrollToTop() {
    jumpTo(0);
}

void ListView::scrollToBottom() {
    jumpTo(maxOffset());
}

// Works in screen pixels and turns the shift into the list's own at the end. For a view from 0 to
// 400 and a node from -300 to 200, 300 pixels are missing below, but the clamp stops at 200, where
// the node's top meets the view's.
void ListView::reveal(const Node& node) {
    const Rect view = bounds();
    const Rect wanted = node.bounds();
    const float above = wanted.top() - view.top();
    const float below = view.bottom() - wanted.bottom();
    // What is higher than the list shows its top.
    const float shift = above > 0 ? -above : std::clamp(below, 0.0F, -above);
    if (shift != 0)
        jumpTo(offset_ + shift / toScreen().scale.y);
}

bool ListView::handleWheel(float notches) {
    jumpTo(offset_ - notches * WHEEL_STEP);
    return true;
}

bool ListView::isGliding() const {
    return isRunning(GLIDE);
}

bool ListView::beginTouch(Vec2 point) {
    if (!isShown() || !contains(point))
        return false;
    drag_ = Drag(point);
    // Must be read before the glide is stopped, after which it would be false.
    haltedGlide_ = isRunning(GLIDE);
    stopAction(GLIDE);
    sampledOffset_ = offset_;
    speed_ = 0;
    startTimer(SPEED_TIMER, SPEED_INTERVAL, [this] { sampleSpeed(); });
    return true;
}

void ListView::moveTouch(Vec2 point) {
    if (const float step = drag_.moveTo(point).y; step != 0)
        setOffset(offset_ + step / toScreen().scale.y);
}

void ListView::endTouch(Vec2 point) {
    // The last point counts towards the offset too, and may still turn the touch into a drag.
    moveTouch(point);
    stopTimer(SPEED_TIMER);
    if (drag_.isDragging())
        glide();
    else if (!haltedGlide_ && isShown() && contains(point))
        select(point);
}

// A step of 10 pixels in 1/60 s is 600 a second, which lifts a speed of 0 to 240; a sample without
// movement then lowers it to 144. A hand that rests before letting go thus loses its speed.
void ListView::sampleSpeed() {
    const float moved = offset_ - std::exchange(sampledOffset_, offset_);
    speed_ = std::lerp(speed_, moved / static_cast<float>(SPEED_INTERVAL.count()), SPEED_SMOOTHING);
}

void ListView::glide() {
    // This also keeps `distance` from being 0 where the duration is divided by it.
    if (std::abs(speed_) < MIN_GLIDE_SPEED)
        return;
    const float speed = std::clamp(speed_, -MAX_GLIDE_SPEED, MAX_GLIDE_SPEED);
    // At 3000 pixels a second this gives 3000 * 0.9 / 3 = 900 pixels; with only 300 left before
    // the end, the glide takes 0.3 s.
    const float distance = speed * static_cast<float>(GLIDE_TIME.count()) / GLIDE_LAUNCH;
    const float target = std::clamp(offset_ + distance, 0.0F, maxOffset());
    // Near an end the glide is as much shorter in time as in length, so that it still sets off at the hand's speed.
    const Seconds duration = GLIDE_TIME * (target - offset_) / distance;
    run({act::tween(duration, offset_, target, Ease::Out, [this](float offset) { setOffset(offset); })}, GLIDE);
}

void ListView::select(Vec2 point) const {
    const auto row = std::ranges::find_if(rows_, [point](const Row& each) { return each.node->contains(point); });
    if (row == rows_.end() || !row->onSelected)
        return;
    // The handler may clear the list.
    const auto handler = row->onSelected;
    handler();
}

float ListView::maxOffset() const {
    return std::max(0.0F, contentHeight_ - size().height);
}

void ListView::jumpTo(float offset) {
    stopAction(GLIDE);
    setOffset(offset);
}

void ListView::setOffset(float offset) {
    offset_ = std::clamp(offset, 0.0F, maxOffset());
    for (const Row& row : rows_)
        place(row);
    placeIndicator();
}

void ListView::place(const Row& row) const {
    // Vertical positions rise upwards, so a larger offset lifts the rows. Only y changes; x stays
    // as `append` set it.
    row.node->setPosition({row.node->position().x, size().height + offset_ - row.depth});
}

// A view 400 high on 1600 of content gets an indicator 100 long, whose y runs from 300 at the top
// of the list to 0 at the bottom. The early return keeps `maxOffset()` from being 0 in the
// division.
void ListView::placeIndicator() const {
    indicator_->setVisible(maxOffset() > 0);
    if (!indicator_->isVisible())
        return;
    const Size view = size();
    const float length = std::max(INDICATOR_MIN_LENGTH, view.height * view.height / contentHeight_);
    indicator_->setSize({INDICATOR_WIDTH, length});
    indicator_->setPosition(
        {view.width - INDICATOR_WIDTH - INDICATOR_MARGIN, (view.height - length) * (1 - offset_ / maxOffset())});
}

} // namespace engine
