#pragma once

// Where a screen puts its texts, read back from the labels in the grid's units, for a screen's table of them.

#include "support/TestApp.h"
#include "ui/Maqueta.h"

#include <iosfwd>

namespace support {

struct Placement {
    /// In the parent's space: a row's texts are placed on the row.
    kwizendor::Punto at;
    /// Nominal, as the layout is written.
    int size = 0;
    engine::Color colour = engine::WHITE;
    /// In grid units; a side of 0 takes the text's own extent.
    kwizendor::Caja box;
    engine::HAlign align = engine::HAlign::Left;
    bool shadow = false;
    int z = 0;

    /// To a hundredth of a grid unit, which a conversion to pixels and back keeps.
    bool operator==(const Placement& other) const;
};

std::ostream& operator<<(std::ostream& out, const Placement& placement);

Placement placementOf(const engine::Node& label);

struct Placed {
    Query label;
    Placement placement;
};

/// Each label of the table is found and placed as it says.
void expectPlaced(const TestApp& app, const std::vector<Placed>& table);

} // namespace support
