#pragma once

// Pages side by side, turned by a swipe, placed by its lower left corner.

#include "engine/Node.h"

namespace engine {

class PageView : public Node {
public:
    explicit PageView(Size size);

    /// Appends an empty page as large as the view, for the caller to fill.
    Node& addPage();
    int pageCount() const;
    /// From 0.
    int currentPage() const;
    /// Slides to the page; one out of range is ignored.
    void scrollToPage(int page);
    /// Shows the page at once, and reports no turn.
    void jumpToPage(int page);

    /// After a swipe or `scrollToPage` has settled.
    std::function<void()> onTurned;
};

} // namespace engine
