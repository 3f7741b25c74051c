#pragma once

// Runs one scene at a time: hands it input, advances its actions and timers, swaps it for the next, and draws it.
// A scene is any node without a parent.

#include "engine/Drag.h"
#include "engine/Focusable.h"
#include "engine/Service.h"

namespace engine {

struct Transition {
    enum class Kind { Cut, SlideFromLeft, SlideFromRight, FadeThroughBlack };

    Kind kind = Kind::Cut;
    Seconds duration{};
};

class Stage : public Service<Stage> {
public:
    explicit Stage(Size designSize) : size_(designSize) {}
    ~Stage();

    Size size() const { return size_; }

    /// Takes effect when the frame ends; the last request wins. From then on the old scene gets no input, runs no
    /// action and its lifetimes have ended, though a transition still shows it.
    void show(Ref<Node> scene, Transition transition = {});
    /// The scene that is running or coming in; null before the first.
    Node* scene() const { return scene_.get(); }
    /// True from a call of `show` to the end of its transition. Input is dropped meanwhile.
    bool isChangingScene() const { return next_ || outgoing_; }

    /// Queues input for the next frame.
    void post(InputEvent event);
    /// One frame: input, actions, timers, then a change of scene. Does nothing while paused.
    void advance(Seconds elapsed);
    void setPaused(bool paused);
    bool isPaused() const { return paused_; }
    /// Ends the game: the window closes when the frame is over.
    void quit() { quit_ = true; }
    bool hasQuit() const { return quit_; }

    /// The nodes that the player can reach, from front to back: up to the first modal one that is shown.
    std::vector<Ref<Node>> reachableNodes() const;
    Focusable* focus() const { return focus_.get(); }
    void setFocus(Focusable* node);

    void invalidate() { needsDrawing_ = true; }
    /// Whether anything has changed since the last call.
    bool takeNeedsDrawing() { return std::exchange(needsDrawing_, false); }
    void draw(Canvas& canvas) const;

private:
    friend class Node;

    struct Job {
        Ref<Node> node;
        std::shared_ptr<Action> action;
    };

    /// Lets a handler remove the node that it belongs to.
    void keepUntilFrameEnds(Ref<Node> node) { removed_.push_back(std::move(node)); }
    static void collectJobs(Node& node, Node::Actions Node::*list, std::vector<Job>& jobs);
    void advanceTransition(Seconds elapsed);
    void enterNextScene();
    static void retire(Node& scene);
    void drawScenes(Canvas& canvas, Node::Pass pass) const;

    void dispatch(const TouchEvent& event);
    void dispatch(const WheelEvent& event);
    void dispatch(Key key);
    void dispatch(const TextEvent& event);
    void beginTouch(Vec2 point);
    /// The node that hears this move of the touch: the one that claimed it, or a view that scrolls it and takes the
    /// touch over now. Null when the touch has been taken from its node.
    Ref<Node> listenerOfMove(Vec2 point);
    void moveFocus(bool forward);
    bool canHoldFocus(const Node& node) const;

    Size size_;
    Ref<Node> scene_;
    Ref<Node> next_;
    Ref<Node> outgoing_;
    Transition nextTransition_;
    Transition transition_;
    Seconds inTransition_{};

    std::vector<InputEvent> input_;
    Weak<Node> touched_;
    Vec2 touchStart_;
    Drag touchDrag_;
    Weak<Focusable> focus_;
    std::vector<Ref<Node>> removed_;
    bool paused_ = false;
    bool quit_ = false;
    bool needsDrawing_ = true;
};

inline Stage& stage() {
    return Stage::current();
}

} // namespace engine
