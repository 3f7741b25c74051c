/*
 * Delivers queued input to the nodes of the running scene. Touches and the wheel go from front to
 * back through `reachableNodes` until a node accepts them. A touch then belongs to the node in
 * `touched_` until it ends, is cancelled, or is taken over by a scrolling view. Keys and text go
 * to the focus, except for Tab, which moves it, and Back, which has handlers of its own.
 */
#include "engine/Stage.h"

#include <algorithm>

namespace engine {

void Stage::post(InputEvent event) {
    input_.push_back(std::move(event));
}

std::vector<Ref<Node>> Stage::reachableNodes() const {
    auto nodes = scene_->flatten();
    std::ranges::reverse(nodes);
    const auto modal = std::ranges::find_if(nodes, [](const auto& node) { return node->isModal() && node->isShown(); });
    // The modal node itself stays in the list; only what lies behind it goes.
    if (modal != nodes.end())
        nodes.erase(modal + 1, nodes.end());
    return nodes;
}

void Stage::dispatch(const TouchEvent& event) {
    if (event.phase == TouchEvent::Phase::Began) {
        beginTouch(event.point);
        return;
    }

    const bool ended = event.phase == TouchEvent::Phase::Ended;
    const Ref<Node> node = listenerOfMove(event.point);
    // Forgotten before the handler runs, so the touch is already over for whatever the handler
    // does. `node` still holds the receiver.
    if (ended)
        touched_ = {};
    if (!node)
        return;
    const auto listener = node->touchListener_;
    if (const auto& handler = ended ? listener->ended : listener->moved)
        handler(event.point);
}

void Stage::beginTouch(Vec2 point) {
    touched_ = {};
    touchStart_ = point;
    touchDrag_ = Drag(point);
    // A touch outside the focused node takes its focus away, whether or not another node claims
    // the touch.
    if (focus() && !focus()->contains(point))
        setFocus(nullptr);

    for (const auto& node : reachableNodes()) {
        // An earlier listener may have removed this one or its node.
        const auto listener = node->touchListener_;
        // The hand that stops a list meant no button that the list carries under it.
        if (const Node* scroller = node->scrollingAncestor(); scroller && scroller->isGliding())
            continue;
        // A listener that returns false from `began` lets the touch through to the nodes behind
        // it.
        if (listener && node->isOnStage() && !node->isClippedAt(point) && listener->began(point)) {
            touched_ = *node;
            return;
        }
    }
}

Ref<Node> Stage::listenerOfMove(Vec2 point) {
    const Ref<Node> node = touched_.get();
    if (!node || !node->isOnStage() || !node->touchListener_)
        return {};
    const auto cancel = [this, &node] {
        touched_ = {};
        if (const auto& cancelled = node->touchListener_->cancelled)
            cancelled();
    };
    // A node may become unreachable under the finger, as when a modal one opens in front of it.
    // Its touch is then cancelled and not ended, so that `ended` does not run.
    if (std::ranges::count(reachableNodes(), node.get(), &Ref<Node>::get) == 0) {
        cancel();
        return {};
    }

    touchDrag_.moveTo(point);
    Node* scroller = node->scrollingAncestor();
    if (!scroller || !touchDrag_.isDragging() || !scroller->touchListener_)
        return node;
    // The view hears the touch from where it began, and so scrolls by the whole of the drag.
    const auto takesOver = scroller->touchListener_;
    // The first node hears of the cancellation before the view hears `began`, so the two never
    // hold the touch together. If the view refuses, nobody has it until the next touch begins.
    cancel();
    if (!takesOver->began(touchStart_))
        return {};
    touched_ = *scroller;
    return *scroller;
}

void Stage::dispatch(const WheelEvent& event) {
    for (const auto& node : reachableNodes())
        if (node->isShown() && node->contains(event.point) && node->handleWheel(event.notches))
            return;
}

void Stage::dispatch(Key key) {
    if (key == Key::Tab || key == Key::BackTab) {
        moveFocus(key == Key::Tab);
    } else if (key == Key::Back) {
        std::function<void()> frontmost;
        // The walk goes from back to front, so the last handler found is the frontmost. It is
        // copied, because running it may clear the node's own.
        for (const auto& node : scene_->flatten())
            if (node->backKeyHandler_)
                frontmost = node->backKeyHandler_;
        if (frontmost)
            frontmost();
    } else if (const Ref<Focusable> node = focus(); node && canHoldFocus(*node)) {
        // The focus itself goes only when the frame ends, and a form must not be sent twice before that.
        node->handleKey(key);
    }
}

void Stage::dispatch(const TextEvent& event) {
    if (const Ref<Focusable> node = focus(); node && canHoldFocus(*node))
        node->handleText(event);
}

void Stage::setFocus(Focusable* node) {
    const Ref<Focusable> previous = focus();
    if (previous.get() == node)
        return;
    // Changed before either node is told, so both find the new focus in place. The old one is told
    // first.
    focus_ = node ? Weak<Focusable>(*node) : Weak<Focusable>();
    if (previous)
        previous->focusChanged(false);
    if (node)
        node->focusChanged(true);
}

void Stage::moveFocus(bool forward) {
    std::vector<Focusable*> ring;
    for (const auto& node : reachableNodes())
        if (auto* focusable = dynamic_cast<Focusable*>(node.get()); focusable && canHoldFocus(*focusable))
            ring.push_back(focusable);
    if (ring.empty())
        return;
    // `reachableNodes` lists the front first, so Tab needs the reverse: nodes drawn as A, B, C are
    // visited in that order, and BackTab goes from C to A.
    if (forward)
        std::ranges::reverse(ring);

    const auto current = std::ranges::find(ring, focus());
    // Starts at the front of the ring when nothing in it has the focus, and wraps around after the
    // last.
    setFocus(current == ring.end() || current + 1 == ring.end() ? ring.front() : *(current + 1));
}

bool Stage::canHoldFocus(const Node& node) const {
    return node.isOnStage() && node.isShown() && node.bounds().overlaps({{}, size_}) &&
           std::ranges::count(reachableNodes(), &node, &Ref<Node>::get) > 0;
}

} // namespace engine
