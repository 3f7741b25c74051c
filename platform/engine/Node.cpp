/*
 * Keeps the scene tree and derives from it the drawing order, the places on the screen and the
 * life of actions and timers. `adopt` and `detach` change the tree: entering passes the stage down
 * the subtree, leaving clears it and stops what runs there. Children stay sorted by `z_`, on which
 * flattening, drawing and the search for a covering node all rely. A parent owns its children,
 * while `parent_` is a plain pointer that must be cleared when the tie ends.
 */
#include "engine/Node.h"

#include "engine/Canvas.h"
#include "engine/Stage.h"

#include <algorithm>

namespace engine {
namespace {

using Actions = std::vector<std::shared_ptr<Action>>;

// Stopping an action by key leaves it in the list, so one that is over must not count as running.
bool holds(const Actions& actions, std::string_view key) {
    return std::ranges::any_of(actions,
                               [key](const auto& action) { return !action->isOver() && action->key() == key; });
}

void stop(const Actions& actions, std::string_view key) {
    for (const auto& action : actions)
        if (action->key() == key)
            action->stop();
}

void stopAll(Actions& actions) {
    for (const auto& action : std::exchange(actions, {}))
        action->stop();
}

// Actions without a key run side by side; none replaces another.
void start(Actions& actions, std::vector<Step> steps, bool repeats, std::string_view key) {
    if (!key.empty())
        stop(actions, key);
    actions.push_back(std::make_shared<Action>(std::move(steps), repeats, std::string(key)));
}

} // namespace

// A child may live on through another reference, and its `parent_` would then dangle.
Node::~Node() {
    for (const auto& child : children_)
        child->parent_ = nullptr;
}

void Node::adopt(Node& child, int z) {
    // Keeps the child alive while `detach` drops its old parent's reference, which may be the
    // last. Moving a node from one parent to another thus also stops its actions and timers.
    Ref<Node> held = child;
    child.detach();
    child.parent_ = this;
    child.z_ = z;
    insertByDepth(std::move(held));
    child.enter(stage_);
    invalidate();
}

void Node::insertByDepth(Ref<Node> child) {
    // Finds the place after all equals: among depths 0, 0, 1 a new 0 goes to index 2. `z_` must
    // therefore be set before the call.
    const auto place = std::ranges::upper_bound(children_, child->z_, {}, [](const auto& node) { return node->z_; });
    children_.insert(place, std::move(child));
}

void Node::detach() {
    if (!parent_)
        return;
    // The parent's reference may be the last one, and `leave` still has to run after it is erased.
    const Ref<Node> self = this;
    // Must come while the node still has its stage and parent, or the request would reach no one.
    invalidate();
    if (stage_)
        stage_->keepUntilFrameEnds(self);
    std::erase(std::exchange(parent_, nullptr)->children_, self);
    leave();
}

void Node::detachChildren() {
    // Each `detach` erases the child from `children_`, so a loop with iterators would break.
    while (!children_.empty())
        children_.back()->detach();
}

void Node::enter(Stage* stage) {
    stage_ = stage;
    for (const auto& child : children_)
        child->enter(stage);
}

// Descendants keep their `parent_`, so the subtree stays whole and can be added again, but what
// was stopped does not resume.
void Node::leave() {
    stage_ = nullptr;
    stopActions();
    stopTimers();
    for (const auto& child : children_)
        child->leave();
}

Node* Node::childWithTag(int tag) const {
    const auto found = std::ranges::find_if(children_, [tag](const auto& child) { return child->tag_ == tag; });
    return found == children_.end() ? nullptr : found->get();
}

std::vector<Ref<Node>> Node::flatten() {
    std::vector<Ref<Node>> nodes;
    flattenInto(nodes);
    return nodes;
}

// With children at -1, 0 and 2 the order is -1, this node, 0, 2.
void Node::flattenInto(std::vector<Ref<Node>>& nodes) {
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->flattenInto(nodes);
    nodes.emplace_back(this);
    for (; child != children_.end(); ++child)
        (*child)->flattenInto(nodes);
}

Node& Node::setVisible(bool visible) {
    // Afterwards it would be too late to ask.
    if (visible_ && !visible)
        invalidate();
    return change(visible_, visible);
}

Node& Node::setZ(int z) {
    // Among equals the node keeps its place.
    if (z == z_)
        return *this;
    change(z_, z);
    if (parent_) {
        // Holds the node between the erasure and the insertion, when the parent has no reference
        // to it.
        const Ref<Node> self = this;
        std::erase(parent_->children_, self);
        parent_->insertByDepth(self);
        invalidate();
    }
    return *this;
}

Node& Node::setTag(int tag) {
    tag_ = tag;
    return *this;
}

// Gives the place of the lower left corner: a node of 40 by 20 at (100, 50), with a centred anchor
// and a scale of 2, starts at (60, 30).
Transform Node::toParent() const {
    const Size own = size();
    return {position_ - anchor_ * Vec2{own.width, own.height} * scale_, scale_};
}

Transform Node::toScreen() const {
    return parent_ ? parent_->toScreen() * toParent() : toParent();
}

Rect Node::bounds() const {
    return toScreen().apply(Rect{{}, size()});
}

bool Node::isShown() const {
    return visible_ && (!parent_ || parent_->isShown());
}

// Each ancestor that is a viewport is asked; the node's own viewport does not count.
bool Node::isClippedAt(Vec2 point) const {
    return parent_ && ((parent_->isViewport() && !parent_->contains(point)) || parent_->isClippedAt(point));
}

Node* Node::scrollingAncestor() const {
    Node* ancestor = parent_;
    while (ancestor && !ancestor->scrollsByDrag())
        ancestor = ancestor->parent_;
    return ancestor;
}

void Node::run(std::vector<Step> steps, std::string_view key) {
    start(actions_, std::move(steps), false, key);
}

void Node::loop(std::vector<Step> steps, std::string_view key) {
    start(actions_, std::move(steps), true, key);
}

void Node::after(Seconds delay, std::function<void()> function, std::string_view key) {
    run({act::wait(delay), act::call(std::move(function))}, key);
}

void Node::stopAction(std::string_view key) {
    stop(actions_, key);
}

bool Node::isRunning(std::string_view key) const {
    return holds(actions_, key);
}

void Node::stopActions() {
    stopAll(actions_);
}

void Node::startTimer(std::string_view key, Seconds interval, std::function<void()> function) {
    // A timer is a looping action of a wait and a call, so the first call comes after one full
    // interval.
    if (!hasTimer(key))
        start(timers_, {act::wait(interval), act::call(std::move(function))}, true, key);
}

void Node::stopTimer(std::string_view key) {
    stop(timers_, key);
}

void Node::stopTimers() {
    stopAll(timers_);
}

bool Node::hasTimer(std::string_view key) const {
    return holds(timers_, key);
}

void Node::onTouch(TouchListener listener) {
    // Without `began` a listener could not claim a touch, so passing one just removes the earlier
    // listener.
    touchListener_ = listener.began ? std::make_shared<const TouchListener>(std::move(listener)) : nullptr;
}

void Node::invalidate() const {
    // A change to what is hidden shows nowhere.
    if (stage_ && isShown())
        stage_->invalidate();
}

bool Node::isOutsideViewport() const {
    // A node without a size is a layer, whose children may be anywhere.
    return parent_ && parent_->isViewport() && size() != Size{} &&
           !toParent().apply(Rect{{}, size()}).overlaps({{}, parent_->size()});
}

// Looks for the covering node first, so the walk can pass over everything drawn before it. With
// null, nothing is left out.
void Node::drawTree(Canvas& canvas, const Transform& parentToScreen, Pass pass) const {
    const Node* hiddenUntil = lastToCover(canvas.visibleArea(), parentToScreen);
    drawTree(canvas, parentToScreen, pass, hiddenUntil);
}

// The whole walk shares `hiddenUntil` by reference. If B covers the screen in the order A, B, C,
// then A is passed over, B clears the pointer and is drawn, and so is C.
void Node::drawTree(Canvas& canvas, const Transform& parentToScreen, Pass pass, const Node*& hiddenUntil) const {
    if (!visible_ || isOutsideViewport())
        return;
    const Transform transform = parentToScreen * toParent();
    if (isViewport())
        canvas.pushClip(transform.apply(Rect{{}, size()}));

    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        (*child)->drawTree(canvas, transform, pass, hiddenUntil);
    if (hiddenUntil == this)
        hiddenUntil = nullptr;
    // An opacity of 0 leaves out this node alone; its children are still walked.
    if (opacity_ > 0 && !hiddenUntil)
        (this->*pass)(canvas, transform);
    for (; child != children_.end(); ++child)
        (*child)->drawTree(canvas, transform, pass, hiddenUntil);

    if (isViewport())
        canvas.popClip();
}

// Visits nodes in the same order as `drawTree`, and a later find replaces an earlier one, so what
// is returned hides all that is drawn before it.
const Node* Node::lastToCover(const Rect& area, const Transform& parentToScreen) const {
    // A viewport clips its descendants, so one that covers the area by its own measure may still
    // be cut short; the whole subtree is passed over.
    if (!visible_ || isViewport())
        return nullptr;
    const Transform transform = parentToScreen * toParent();
    const Node* last = nullptr;
    const auto consider = [&](const Node* node) {
        if (node)
            last = node;
    };
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->z_ < 0; ++child)
        consider((*child)->lastToCover(area, transform));
    // Anything below full opacity lets the nodes behind show through.
    if (opacity_ == 255 && covers(area, transform))
        last = this;
    for (; child != children_.end(); ++child)
        consider((*child)->lastToCover(area, transform));
    return last;
}

} // namespace engine
