#pragma once

// Pages side by side, turned by a swipe or the wheel, placed by its lower left corner.

#include "engine/Drag.h"
#include "engine/Node.h"

namespace engine {

class PageView : public Node {
public:
    explicit PageView(Size size);

    /// Appends an empty page as large as the view, for the caller to fill.
    Node& addPage();
    int pageCount() const;
    /// From 0. During a slide, the page that it leads to.
    int currentPage() const;
    /// Slides to the page; one out of range is ignored.
    void scrollToPage(int page);
    /// Shows the page at once, and reports no turn.
    void jumpToPage(int page);

    /// After a swipe or `scrollToPage` has settled.
    std::function<void()> onTurned;

protected:
    bool isViewport() const override { return true; }
    bool scrollsByDrag() const override { return true; }
    bool isGliding() const override;
    bool handleWheel(float notches) override;

private:
    bool beginTouch(Vec2 point);
    void moveTouch(Vec2 point);
    void endTouch(Vec2 point);
    void cancelTouch();

    bool hasPage(int page) const { return page >= 0 && page < pageCount(); }
    float offsetOf(int page) const;
    void setOffset(float offset);

    std::vector<Ref<Node>> pages_;
    int current_ = 0;
    /// How much of the pages lies beyond the view's left edge.
    float offset_ = 0;
    Drag drag_;
};

} // namespace engine
