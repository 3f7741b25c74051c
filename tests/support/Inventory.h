#pragma once

// The pictures a screen shows, read back from its sprites in the grid's units, for a screen's table of them.

#include "support/TestApp.h"
#include "ui/Maqueta.h"

#include <iosfwd>

namespace support {

struct Pictured {
    std::string key;
    /// In the parent's space: a button's picture is placed on the button.
    kwizendor::Punto at;
    engine::Vec2 scale{1, 1};
    int z = 0;

    /// To a hundredth of a grid unit or of a scale, which a conversion to pixels and back keeps.
    bool operator==(const Pictured& other) const;
};

std::ostream& operator<<(std::ostream& out, const Pictured& pictured);

Pictured picturedOf(const engine::Node& sprite);

/// Every picture in view, popups' included, and nothing else: what the table lacks fails as much as what it has wrong.
void expectPictures(const TestApp& app, const std::vector<Pictured>& table);
/// Each picture of the table is in view as it says, among others that a screen repeats (a list's rows).
void expectPicturesAmong(const TestApp& app, const std::vector<Pictured>& table);

} // namespace support
