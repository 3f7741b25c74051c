#pragma once

// Dictionary files: XML property lists with a dictionary at the top.

#include "engine/Value.h"

namespace engine {

/// Empty, with a log line, when the file is missing or malformed. `path` is a full one, as from `Files::find`.
ValueMap readPropertyList(const std::string& path);
/// Replaces the file in one step; false when that fails. Null values are left out.
bool writePropertyList(const std::string& path, const ValueMap& dictionary);

} // namespace engine
