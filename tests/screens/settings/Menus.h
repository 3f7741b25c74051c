#pragma once

// What the tests of the menu's screens share: a signed-in player, and ways to get about and to read a screen.

#include "engine/ListView.h"
#include "screens/settings/PantallaMenu.h"
#include "support/TestApp.h"

#include <gmock/gmock.h>

namespace kwizendor {

using namespace support;
using engine::Value;
using engine::ValueList;
using engine::ValueMap;
using testing::ElementsAre;
using testing::IsEmpty;

using Texts = std::vector<std::string>;

struct Menus : testing::Test {
    /// Opens the menu and taps the texts of those keys one after another.
    void browse(const Texts& keys) {
        app.open(PantallaMenu::createScene());
        for (const std::string& key : keys)
            app.tap(text(key));
    }

    /// Each row of the screen's list, with its texts joined by "|".
    Texts rows() const {
        const Query inList{"a row",
                           [](const Node& node) { return dynamic_cast<engine::ListView*>(node.parent()) != nullptr; }};
        Texts lines;
        for (const Node* row : app.findAll(inList)) {
            std::string line;
            for (const Ref<Node>& child : row->children())
                if (const auto* label = dynamic_cast<const Label*>(child.get()))
                    line += (line.empty() ? "" : "|") + label->text();
            if (!line.empty())
                lines.push_back(line);
        }
        return lines;
    }

    /// The text of the label placed at that point of the grid.
    std::string textAt(Punto point) const {
        const Query there{"a label at that point", [point](const Node& node) {
                              return dynamic_cast<const Label*>(&node) && node.position() == engine::Vec2(point);
                          }};
        return static_cast<const Label&>(app.find(there)).text();
    }

    TestApp app;
    Player me = app.signInAs("Marta");
};

} // namespace kwizendor
