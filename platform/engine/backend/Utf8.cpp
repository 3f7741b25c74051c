/*
 * Wraps GLib's UTF-8 functions, which work on pointers and character counts, for callers that hold
 * string views and byte offsets.
 */
#include "engine/backend/Utf8.h"

#include <glib.h>

#include <algorithm>
#include <memory>

namespace engine::utf8 {

std::string repair(std::string_view text) {
    if (text.empty())
        return {};
    const std::unique_ptr<char, decltype(&g_free)> valid(g_utf8_make_valid(text.data(), std::ssize(text)), &g_free);
    return valid.get();
}

std::size_t length(std::string_view text) {
    return static_cast<std::size_t>(g_utf8_strlen(text.data(), std::ssize(text)));
}

std::size_t offsetOf(std::string_view text, std::size_t index) {
    // GLib does not look for the end while stepping, so the index is capped: in "aéb", index 2
    // gives byte 3 and index 9 gives 4.
    const auto steps = static_cast<glong>(std::min(index, length(text)));
    return static_cast<std::size_t>(g_utf8_offset_to_pointer(text.data(), steps) - text.data());
}

} // namespace engine::utf8
