#include "tour/Inspection.h"

#include "core/Diccionario.h"
#include "engine/Capture.h"
#include "engine/Pictures.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace tour {
namespace {

using engine::Capture;
using engine::Label;
using engine::Rect;
using engine::Vec2;

constexpr double LEAST_CONTRAST = 3;
/// Of the points under a label's glyphs; a few may fall on an edge or an ornament.
constexpr double FAINT_SHARE = 0.05;
/// Design pixels by which the rectangles of two texts may meet, since glyphs do not fill their corners.
constexpr float OVERLAP_SLACK = 3;

/// Finished texts are looked up too, but a key is one word that has an underscore or no capital.
bool looksLikeKey(std::string_view text) {
    return !text.empty() && text.find(' ') == std::string_view::npos &&
           (text.find('_') != std::string_view::npos || std::islower(static_cast<unsigned char>(text.front())));
}

/// Relative luminance and contrast, as the web's accessibility guidelines define them.
double luminance(engine::Color color) {
    const auto linear = [](double channel) {
        channel /= 255;
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(color.red) + 0.7152 * linear(color.green) + 0.0722 * linear(color.blue);
}

double contrast(engine::Color first, engine::Color second) {
    const double ratio = (luminance(first) + 0.05) / (luminance(second) + 0.05);
    return std::max(ratio, 1 / ratio);
}

Capture captureWithout(const std::vector<Label*>& labels) {
    for (Label* label : labels)
        label->setVisible(false);
    Capture capture;
    for (Label* label : labels)
        label->setVisible(true);
    return capture;
}

bool isFaint(const Label& label, const Capture& whole, const Capture& bare) {
    const Rect screen{{}, engine::stage().size()};
    const Rect ink = label.inkBounds();
    int inked = 0;
    int faint = 0;
    for (int row = 0; row < static_cast<int>(ink.size.height); row += 2) {
        for (int column = 0; column < static_cast<int>(ink.size.width); column += 2) {
            const Vec2 point = ink.origin + Vec2{static_cast<float>(column), static_cast<float>(row)};
            if (!screen.contains(point) || label.isClippedAt(point) || whole.colorAt(point) == bare.colorAt(point))
                continue;
            ++inked;
            faint += contrast(label.style().color, bare.colorAt(point)) < LEAST_CONTRAST ? 1 : 0;
        }
    }
    // A label that leaves no trace has the colour of its ground, or lies under a picture.
    return inked == 0 || faint > inked * FAINT_SHARE;
}

/// The glyphs' rectangle is tight: each of its edges touches a glyph, which shows within this share of an em of it.
/// A picture that overlaps a text by less, as a banner the tip of an accent, is let pass.
constexpr float EDGE_DEPTH = 0.25F;

/// True when an edge of a label's glyphs lies under something drawn after it, as a name's end under an icon.
bool isPartlyHidden(const Label& label, const Capture& whole, const Capture& bare) {
    // A colour glyph's rectangle holds a clear margin.
    const auto isColourGlyph = [](char byte) { return static_cast<unsigned char>(byte) >= 0xF0; };
    if (std::ranges::any_of(label.text(), isColourGlyph))
        return false;
    const Rect screen{{}, engine::stage().size()};
    const Rect ink = label.inkBounds();
    const auto shows = [&](Vec2 point) {
        return screen.contains(point) && !label.isClippedAt(point) && whole.colorAt(point) != bare.colorAt(point);
    };
    const auto seen = [&](Vec2 from, Vec2 along, float length, Vec2 inwards) {
        bool onScreen = false;
        for (float depth = 0.5F; depth < EDGE_DEPTH * label.drawnSize(); ++depth) {
            for (float step = 0.5F; step < length; ++step) {
                const Vec2 point = from + along * step + inwards * depth;
                onScreen = onScreen || (screen.contains(point) && !label.isClippedAt(point));
                if (shows(point))
                    return true;
            }
        }
        // An edge off the screen or scrolled out of sight is told of otherwise.
        return !onScreen;
    };
    const Vec2 right{1, 0};
    const Vec2 up{0, 1};
    const Vec2 bottomLeft{ink.left(), ink.bottom()};
    const Vec2 topRight{ink.right(), ink.top()};
    return !seen(bottomLeft, up, ink.size.height, right) || !seen(bottomLeft, right, ink.size.width, up) ||
           !seen(topRight, up * -1, ink.size.height, right * -1) ||
           !seen(topRight, right * -1, ink.size.width, up * -1);
}

bool leavesScreen(const Label& label) {
    const Rect screen{{}, engine::stage().size()};
    const Rect ink = label.inkBounds();
    const auto isOutside = [&](Vec2 point) { return !screen.contains(point); };
    const auto isScrolledOut = [&](float y) { return label.isClippedAt({ink.centre().x, y}); };
    return isOutside({ink.left(), ink.centre().y}) || isOutside({ink.right(), ink.centre().y}) ||
           std::ranges::any_of(std::array{ink.bottom(), ink.top()}, [&](float y) {
               return isOutside({ink.centre().x, y}) && !isScrolledOut(y);
           });
}

bool overlap(const Label& first, const Label& second) {
    const Rect ink = first.inkBounds();
    const Rect core{ink.origin + Vec2{OVERLAP_SLACK, OVERLAP_SLACK},
                    {ink.size.width - 2 * OVERLAP_SLACK, ink.size.height - 2 * OVERLAP_SLACK}};
    return core.overlaps(second.inkBounds());
}

std::vector<Label*> labelsInView(const support::TestApp& app) {
    std::vector<Label*> labels;
    for (engine::Node* node : app.findAll(support::containing(""))) {
        auto* label = static_cast<Label*>(node);
        if (label->inkBounds().size.width > 0 && !label->isClippedAt(label->inkBounds().centre()))
            labels.push_back(label);
    }
    return labels;
}

} // namespace

Inspection::Inspection(const support::TestApp& app) : app_(app) {
    kwizendor::Utilidades::diccionario.alFaltarTexto = [this](std::string_view key) {
        if (looksLikeKey(key))
            missingKeys_.emplace(key);
    };
}

Inspection::~Inspection() {
    kwizendor::Utilidades::diccionario.alFaltarTexto = nullptr;
}

std::vector<std::string> Inspection::faults() const {
    const auto labels = labelsInView(app_);
    const Capture whole;
    const Capture bare = captureWithout(labels);

    std::vector<std::string> faults;
    for (const std::string& name : engine::pictures().missing())
        faults.push_back("missing picture " + name);
    for (const std::string& key : missingKeys_)
        faults.push_back("missing text " + key);
    for (auto label = labels.begin(); label != labels.end(); ++label) {
        const auto report = [&](std::string_view fault) {
            faults.push_back(fmt::format("\"{}\" {}", (*label)->text(), fault));
        };
        if ((*label)->isCutOff())
            report("is cut off");
        if (leavesScreen(**label))
            report("leaves the screen");
        // A dimmed label is meant to recede.
        if ((*label)->opacity() == 255 && isFaint(**label, whole, bare))
            report("is hidden or lacks contrast");
        else if (isPartlyHidden(**label, whole, bare))
            report("runs under a picture");
        for (auto other = labels.begin(); other != label; ++other)
            if (overlap(**label, **other))
                report(fmt::format("overlaps \"{}\"", (*other)->text()));
    }
    return faults;
}

} // namespace tour
