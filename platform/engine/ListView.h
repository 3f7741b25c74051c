#pragma once

// A vertical list that scrolls by drag and wheel, placed by its lower left corner. Rows are stacked from the top,
// each as high as it is when appended, and centred across the list. The list keeps the size that it is made with.

#include "engine/Drag.h"
#include "engine/Node.h"

namespace engine {

class ListView : public Node {
public:
    explicit ListView(Size size);

    /// `onSelected` runs when the row is tapped; a drag selects no row.
    void append(const Ref<Node>& row, std::function<void()> onSelected = {});
    std::vector<Ref<Node>> rows() const;
    void clear();

    /// Each of these jumps at once.
    void scrollToTop();
    void scrollToBottom();
    /// Scrolls just far enough to show a row, or a descendant of one.
    void reveal(const Node& node);

protected:
    bool isViewport() const override { return true; }
    bool scrollsByDrag() const override { return true; }
    bool isGliding() const override;
    bool handleWheel(float notches) override;

private:
    struct Row {
        Ref<Node> node;
        /// Of its position, down from the top of the first row.
        float depth = 0;
        std::function<void()> onSelected;
    };

    bool beginTouch(Vec2 point);
    void moveTouch(Vec2 point);
    void endTouch(Vec2 point);
    void sampleSpeed();
    void glide();
    void select(Vec2 point) const;

    float maxOffset() const;
    void jumpTo(float offset);
    void setOffset(float offset);
    void place(const Row& row) const;
    void placeIndicator() const;

    std::vector<Row> rows_;
    Ref<Node> indicator_;
    float contentHeight_ = 0;
    /// How much of the rows lies above the list's top edge.
    float offset_ = 0;

    Drag drag_;
    /// A touch that halts a glide selects nothing.
    bool haltedGlide_ = false;
    float sampledOffset_ = 0;
    /// Pixels of offset a second.
    float speed_ = 0;
};

} // namespace engine
