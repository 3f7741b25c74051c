/*
 * Reads labels back as the placements a layout is written in, undoing the conversion to pixels and
 * the font adjustment, and compares them with a screen's table. Positions and boxes are compared
 * in rounded hundredths, the other members exactly.
 */
#include "support/Layout.h"

#include "engine/Label.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

namespace support {
namespace {

long hundredths(float value) {
    return std::lround(value * 100);
}

} // namespace

bool Placement::operator==(const Placement& other) const {
    return hundredths(at.x) == hundredths(other.at.x) && hundredths(at.y) == hundredths(other.at.y) &&
           size == other.size && colour == other.colour && hundredths(box.ancho) == hundredths(other.box.ancho) &&
           hundredths(box.alto) == hundredths(other.box.alto) && align == other.align && shadow == other.shadow &&
           z == other.z;
}

std::ostream& operator<<(std::ostream& out, const Placement& placement) {
    // Indexed by the value of the alignment, so the names have to follow the order of HAlign.
    constexpr const char* ALIGNS[] = {"left", "centre", "right"};
    return out << "at (" << placement.at.x << ", " << placement.at.y << "), size " << placement.size << ", colour ("
               << int{placement.colour.red} << ", " << int{placement.colour.green} << ", " << int{placement.colour.blue}
               << "), box " << placement.box.ancho << " x " << placement.box.alto << ", "
               << ALIGNS[static_cast<int>(placement.align)] << (placement.shadow ? ", shadow" : "") << ", z "
               << placement.z;
}

Placement placementOf(const engine::Node& node) {
    const auto& label = dynamic_cast<const engine::Label&>(node);
    const engine::TextStyle& style = label.style();
    return {.at = {label.position().x / kwizendor::escalaX, label.position().y / kwizendor::escalaY},
            .size = static_cast<int>(std::lround(style.size)) + kwizendor::ajusteFuente,
            .colour = style.color,
            .box = {style.box.width / kwizendor::escalaX, style.box.height / kwizendor::escalaY},
            .align = style.hAlign,
            .shadow = style.shadow != engine::Vec2{},
            .z = label.z()};
}

void expectPlaced(const TestApp& app, const std::vector<Placed>& table) {
    for (const Placed& each : table) {
        SCOPED_TRACE(each.label.description);
        // A missing label fails with a description of the screen, and the loop goes on, so one run
        // reports every wrong row of the table.
        if (!app.sees(each.label)) {
            ADD_FAILURE() << "not on the screen:\n" << app.describe();
            continue;
        }
        EXPECT_EQ(placementOf(app.find(each.label)), each.placement);
    }
}

} // namespace support
