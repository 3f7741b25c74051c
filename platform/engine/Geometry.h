/*
 * Small value types for layout, drawing and hit testing. A rectangle is a corner and a size, with
 * its edges computed on demand, and a transform carries points and rectangles from one space to
 * another. Nothing here changes its operands: each operation returns a new value, and most can run
 * at compile time.
 */
#pragma once

// Points, sizes, rectangles and colours. Lengths are design pixels; the origin is at the bottom left.

#include <cstdint>

namespace engine {

struct Vec2 {
    float x = 0;
    float y = 0;

    constexpr Vec2 operator+(Vec2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vec2 operator-(Vec2 other) const { return {x - other.x, y - other.y}; }
    // Multiplies each axis by its own factor; this is not a dot product.
    constexpr Vec2 operator*(Vec2 other) const { return {x * other.x, y * other.y}; }
    constexpr Vec2 operator*(float factor) const { return {x * factor, y * factor}; }
    bool operator==(const Vec2&) const = default;
};

struct Size {
    float width = 0;
    float height = 0;

    // Measured from the size's own corner; `Rect::centre` adds the origin.
    constexpr Vec2 centre() const { return {width / 2, height / 2}; }
    constexpr bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr float left() const { return origin.x; }
    constexpr float right() const { return origin.x + size.width; }
    constexpr float bottom() const { return origin.y; }
    constexpr float top() const { return origin.y + size.height; }
    constexpr Vec2 centre() const { return origin + size.centre(); }

    constexpr bool contains(Vec2 point) const {
        // The edges count as inside, so a point on the border between two neighbours is in both.
        return point.x >= left() && point.x <= right() && point.y >= bottom() && point.y <= top();
    }
    constexpr bool encloses(const Rect& other) const {
        return other.left() >= left() && other.right() <= right() && other.bottom() >= bottom() && other.top() <= top();
    }
    constexpr bool overlaps(const Rect& other) const {
        // The comparisons are strict, unlike those of `contains`: rectangles that merely share an
        // edge do not overlap.
        return left() < other.right() && other.left() < right() && bottom() < other.top() && other.bottom() < top();
    }
    constexpr Rect grown(Vec2 margin) const {
        // The margin goes on both sides of each axis: a left edge of 10 and a width of 20, grown
        // by 5, become 5 and 30. A negative margin shrinks.
        return {origin - margin, {size.width + 2 * margin.x, size.height + 2 * margin.y}};
    }
    /// Of an empty size when they do not overlap.
    constexpr Rect intersection(const Rect& other) const {
        const auto lower = [](float a, float b) { return a < b ? a : b; };
        const auto higher = [](float a, float b) { return a < b ? b : a; };
        const Vec2 from{higher(left(), other.left()), higher(bottom(), other.bottom())};
        const Vec2 to{lower(right(), other.right()), lower(top(), other.top())};
        // Spans 0 to 10 and 6 to 20 give 6 with length 4. Spans 0 to 10 and 15 to 20 would give a
        // length of -5, which is raised to 0.
        return {from, {higher(0, to.x - from.x), higher(0, to.y - from.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// Maps a node's own space to an outer one: scale, then move. Nothing in the engine rotates.
struct Transform {
    // In units of the outer space, so the transform's own scale does not affect it. Chaining an
    // outer offset 10 and scale 2 with an inner offset 3 and scale 4 gives offset 16 and scale 8.
    Vec2 offset;
    Vec2 scale{1, 1};

    constexpr Vec2 apply(Vec2 point) const { return offset + point * scale; }
    constexpr Rect apply(const Rect& rect) const {
        return {apply(rect.origin), {rect.size.width * scale.x, rect.size.height * scale.y}};
    }
    constexpr Transform inverse() const {
        // Neither scale may be 0. Offset 10 and scale 2 take 3 to 16; the inverse, offset -5 and
        // scale 0.5, takes 16 back to 3.
        const Vec2 back{1 / scale.x, 1 / scale.y};
        return {Vec2() - offset * back, back};
    }
    /// The transform that applies `inner` first.
    constexpr Transform operator*(const Transform& inner) const { return {apply(inner.offset), scale * inner.scale}; }
};

struct Color {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    // Opaque by default, so a colour given as three values, like the constants below, is solid.
    std::uint8_t alpha = 255;

    constexpr Color withAlpha(std::uint8_t value) const { return {red, green, blue, value}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{255, 255, 255};
inline constexpr Color BLACK{0, 0, 0};
inline constexpr Color GREY{166, 166, 166};

} // namespace engine
