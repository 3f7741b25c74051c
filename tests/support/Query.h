#pragma once

// Ways to name something on the screen.

#include "engine/Node.h"

namespace support {

struct Query {
    std::string description;
    std::function<bool(const engine::Node&)> matches;
    /// Which of several matches, in drawing order.
    std::size_t index = 0;

    Query operator[](std::size_t which) const { return {description, matches, which}; }
};

/// A label with the dictionary's text for that key.
Query text(std::string_view key);
Query text(std::string_view key, std::string_view argument);
/// A label with exactly that text.
Query literal(std::string text);
Query containing(std::string part);
Query picture(std::string name);
/// An edit box.
Query field();

} // namespace support
