#pragma once

// A node that can hold the keyboard. The stage takes the focus away when the node is hidden, leaves the screen or a
// touch begins elsewhere, and moves it on with Tab.

#include "engine/Node.h"

namespace engine {

class Focusable : public Node {
protected:
    friend class Stage;

    virtual void focusChanged(bool focused) = 0;
    virtual void handleKey(Key key) = 0;
    virtual void handleText(const TextEvent& event) = 0;
};

} // namespace engine
