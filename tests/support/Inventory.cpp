/*
 * Reads the sprites in view back into grid units and compares them with the pictures a screen's
 * table lists. One rounded sort key serves both equality and ordering, so the exact check and the
 * looser one agree on what counts as the same picture. The exact check sorts both sides and
 * reports the differences each way; the looser one looks up each wanted picture on its own.
 */
#include "support/Inventory.h"

#include "engine/Sprite.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <sstream>

namespace support {
namespace {

// Rounds to the nearest hundredth, so 12.004 and 12 both give 1200, and the small error of a
// division by the screen's scale does not count as a difference.
long hundredths(float value) {
    return std::lround(value * 100);
}

auto sortKey(const Pictured& each) {
    return std::tuple(each.key, hundredths(each.at.x), hundredths(each.at.y), hundredths(each.scale.x),
                      hundredths(each.scale.y), each.z);
}

std::vector<Pictured> inView(const TestApp& app) {
    std::vector<Pictured> shown;
    for (const engine::Node* node :
         app.findAll({"a picture", [](const auto& node) { return dynamic_cast<const engine::Sprite*>(&node); }}))
        shown.push_back(picturedOf(*node));
    return shown;
}

std::string listed(const std::vector<Pictured>& pictures) {
    std::ostringstream out;
    for (const Pictured& each : pictures)
        out << "\n  " << each;
    return out.str();
}

} // namespace

bool Pictured::operator==(const Pictured& other) const {
    return sortKey(*this) == sortKey(other);
}

std::ostream& operator<<(std::ostream& out, const Pictured& pictured) {
    return out << pictured.key << " at (" << pictured.at.x << ", " << pictured.at.y << "), scale " << pictured.scale.x
               << " x " << pictured.scale.y << ", z " << pictured.z;
}

Pictured picturedOf(const engine::Node& node) {
    const auto& sprite = dynamic_cast<const engine::Sprite&>(node);
    // The division by the scale factors brings pixels back to grid units. A node that is not a
    // sprite makes the reference cast above throw std::bad_cast.
    return {.key = sprite.pictureName(),
            .at = {sprite.position().x / kwizendor::escalaX, sprite.position().y / kwizendor::escalaY},
            .scale = sprite.scale(),
            .z = sprite.z()};
}

void expectPictures(const TestApp& app, const std::vector<Pictured>& table) {
    std::vector<Pictured> shown = inView(app);
    std::vector<Pictured> wanted = table;
    const auto bySortKey = [](const Pictured& a, const Pictured& b) { return sortKey(a) < sortKey(b); };
    std::ranges::sort(shown, bySortKey);
    std::ranges::sort(wanted, bySortKey);
    std::vector<Pictured> missing;
    std::vector<Pictured> extra;
    // Both ranges have to be sorted by this same order. Repeats count: a picture that the table
    // lists twice and the screen shows once is reported missing once.
    std::ranges::set_difference(wanted, shown, std::back_inserter(missing), bySortKey);
    std::ranges::set_difference(shown, wanted, std::back_inserter(extra), bySortKey);
    if (!missing.empty() || !extra.empty())
        ADD_FAILURE() << "not in view as the table says:" << listed(missing)
                      << "\nin view but not in the table:" << listed(extra);
}

void expectPicturesAmong(const TestApp& app, const std::vector<Pictured>& table) {
    const std::vector<Pictured> shown = inView(app);
    for (const Pictured& each : table) {
        // Nothing is used up by a match, so a picture listed twice is satisfied by a single one in
        // view.
        if (std::ranges::find(shown, each) != shown.end())
            continue;
        // Pictures with the right key but another place, scale or z go into the message, which
        // tells a misplaced picture from an absent one.
        std::vector<Pictured> sameKey;
        std::ranges::copy_if(shown, std::back_inserter(sameKey), [&](const auto& it) { return it.key == each.key; });
        ADD_FAILURE() << "not in view: " << each << "\nin view with that key:" << listed(sameKey);
    }
}

} // namespace support
