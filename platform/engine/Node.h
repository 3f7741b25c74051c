#pragma once

// One element of the scene graph: a rectangle with children, actions, timers and input listeners. A plain node draws
// nothing and serves as a layer. Children are placed from the parent's lower left corner and inherit its scale and
// visibility, but not its opacity.

#include "engine/Action.h"
#include "engine/Input.h"
#include "engine/Ref.h"

#include <string_view>

namespace engine {

class Canvas;
class Stage;

class Node : public RefCounted {
public:
    static constexpr int NO_TAG = -1;

    Node() = default;
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;
    ~Node() override;

    // The tree.

    /// Children are drawn by rising `z`, equal ones in the order added; those below 0 behind the parent.
    template <class T>
    T& add(const Ref<T>& child, int z = 0) {
        adopt(*child, z);
        return *child;
    }
    /// Leaves the parent, and stops the actions and timers of this node and its descendants at once.
    void detach();
    void detachChildren();
    Node* parent() const { return parent_; }
    const std::vector<Ref<Node>>& children() const { return children_; }
    Node* childWithTag(int tag) const;
    /// This node and its descendants in drawing order, back to front.
    std::vector<Ref<Node>> flatten();
    /// True while the node is part of the running scene.
    bool isOnStage() const { return stage_ != nullptr; }

    // Placement and looks. The setters chain.

    Vec2 position() const { return position_; }
    /// The point of the node that sits at `position`, from (0, 0) at its lower left to (1, 1).
    Vec2 anchor() const { return anchor_; }
    Vec2 scale() const { return scale_; }
    /// Before scaling.
    virtual Size size() const { return size_; }
    int z() const { return z_; }
    int tag() const { return tag_; }
    bool isVisible() const { return visible_; }
    std::uint8_t opacity() const { return opacity_; }

    Node& setPosition(Vec2 position) { return change(position_, position); }
    Node& setAnchor(Vec2 anchor) { return change(anchor_, anchor); }
    Node& setScale(Vec2 scale) { return change(scale_, scale); }
    Node& setScale(float scale) { return setScale({scale, scale}); }
    Node& setSize(Size size) { return change(size_, size); }
    Node& setVisible(bool visible);
    Node& setOpacity(std::uint8_t opacity) { return change(opacity_, opacity); }
    Node& setZ(int z);
    Node& setTag(int tag);

    /// From the node's own space to the screen's.
    Transform toScreen() const;
    /// The node's rectangle on the screen.
    Rect bounds() const;
    /// The hit test: whether a point of the screen lies in the node's rectangle.
    bool contains(Vec2 point) const { return bounds().contains(point); }
    /// Visible, and so are all its ancestors.
    bool isShown() const;
    /// Whether an ancestor's viewport hides the node at that point of the screen.
    bool isClippedAt(Vec2 point) const;
    /// The nearest ancestor that scrolls by drag, or null.
    Node* scrollingAncestor() const;

    // Actions and timers. They begin with the next frame in which the node is on stage.

    /// A `key` names the action, and replaces one of the same name.
    void run(std::vector<Step> steps, std::string_view key = {});
    void loop(std::vector<Step> steps, std::string_view key = {});
    void after(Seconds delay, std::function<void()> function, std::string_view key = {});
    void stopAction(std::string_view key);
    bool isRunning(std::string_view key) const;
    /// Leaves the timers and the children alone.
    void stopActions();

    /// Calls `function` at every `interval`, without drift. A timer of that key that is running just goes on.
    void startTimer(std::string_view key, Seconds interval, std::function<void()> function);
    void stopTimer(std::string_view key);
    void stopTimers();
    bool hasTimer(std::string_view key) const;

    // Input. Each setter replaces the node's earlier listener.

    void onTouch(TouchListener listener);
    /// The frontmost node with a handler gets the key.
    void onBackKey(std::function<void()> handler) { backKeyHandler_ = std::move(handler); }

protected:
    static constexpr Vec2 CENTRED{0.5F, 0.5F};

    /// Starts, away from the main thread, what `draw` will want for the same canvas and place. Each frame's nodes are
    /// all prepared before the first is drawn.
    virtual void prepare(Canvas& /*canvas*/, const Transform& /*toScreen*/) const {}
    /// Draws the node itself, without its children.
    virtual void draw(Canvas& /*canvas*/, const Transform& /*toScreen*/) const {}
    /// True when `draw` paints every point of `area` in opaque colour, so that what lies beneath need not be drawn.
    virtual bool covers(const Rect& /*area*/, const Transform& /*toScreen*/) const { return false; }
    /// A viewport hides the parts of its descendants that lie outside it, from the eye and from touches. A child
    /// that lies wholly outside is not drawn at all.
    virtual bool isViewport() const { return false; }
    /// While a modal node is shown, the nodes behind it get no touch, no wheel and no keyboard focus.
    virtual bool isModal() const { return false; }
    /// A view that scrolls by drag takes over a touch that began on one of its descendants once the touch turns into
    /// a drag, so that a drag scrolls wherever it starts.
    virtual bool scrollsByDrag() const { return false; }
    /// Whether such a view is still moving on its own after a drag. A touch that begins meanwhile halts it, and
    /// reaches none of its descendants.
    virtual bool isGliding() const { return false; }
    /// Offered from front to back to the shown nodes under the pointer, until one returns true.
    virtual bool handleWheel(float /*notches*/) { return false; }

    /// Asks for the screen to be drawn again.
    void invalidate() const;
    template <class T>
    Node& change(T& property, const T& value) {
        if (!(property == value)) {
            property = value;
            invalidate();
        }
        return *this;
    }

private:
    friend class Stage;
    using Actions = std::vector<std::shared_ptr<Action>>;
    /// `prepare` or `draw`.
    using Pass = void (Node::*)(Canvas&, const Transform&) const;

    void adopt(Node& child, int z);
    void insertByDepth(Ref<Node> child);
    void flattenInto(std::vector<Ref<Node>>& nodes);
    Transform toParent() const;
    bool isOutsideViewport() const;
    /// Draws the node and its descendants, or prepares them, leaving out those that a later one covers.
    void drawTree(Canvas& canvas, const Transform& parentToScreen, Pass pass) const;
    /// Draws nothing until it meets `hiddenUntil`, which it then clears.
    void drawTree(Canvas& canvas, const Transform& parentToScreen, Pass pass, const Node*& hiddenUntil) const;
    /// The last node to be drawn, among this one and those descendants outside viewports, that covers the area.
    const Node* lastToCover(const Rect& area, const Transform& parentToScreen) const;
    void enter(Stage* stage);
    void leave();

    Node* parent_ = nullptr;
    Stage* stage_ = nullptr;
    std::vector<Ref<Node>> children_;

    Vec2 position_;
    Vec2 anchor_;
    Vec2 scale_{1, 1};
    Size size_;
    int z_ = 0;
    int tag_ = NO_TAG;
    bool visible_ = true;
    std::uint8_t opacity_ = 255;

    // Shared with the stage while it runs them, because a handler may remove itself.
    Actions actions_;
    Actions timers_;
    std::shared_ptr<const TouchListener> touchListener_;
    std::function<void()> backKeyHandler_;
};

} // namespace engine
