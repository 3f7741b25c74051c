#pragma once

// JSON as engine values, which a test can write as literals and read without checks.

#include "engine/Value.h"

#include <iosfwd>

namespace support {

/// Null for a text that does not parse.
engine::Value fromJson(std::string_view text);
std::string toJson(const engine::Value& value);

} // namespace support

namespace engine {

/// Lets a failed expectation show the value.
std::ostream& operator<<(std::ostream& out, const Value& value);

} // namespace engine
