#pragma once

// A vertical list that scrolls by drag and wheel, placed by its lower left corner. Rows are stacked from the top,
// each as high as its size, and centred across the list.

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
};

} // namespace engine
