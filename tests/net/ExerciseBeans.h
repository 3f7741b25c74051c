#pragma once

// What the fuzzer does with one input. The tests replay its corpus through the same function.

#include <string_view>

namespace kwizendor {

/// Reads the text into each of the sixteen beans and calls their accessors. Throws when a bean writes a text that
/// cannot be read back, stores a token, or lets a secret into the text for the peer. Needs a settings store.
void exerciseBeans(std::string_view text);

} // namespace kwizendor
