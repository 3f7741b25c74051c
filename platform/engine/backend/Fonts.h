#pragma once

// The process's fonts. The game's own font files are all that is loaded at first, which is quick; the fonts of the
// system are loaded only when a text needs a character that those lack.

#include <pango/pango.h>

#include <memory>
#include <string>

namespace engine {

struct ObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};

template <class T>
using Object = std::unique_ptr<T, ObjectRelease>;

/// Every text is laid out at this many units to the em, without hinting, and scaled from there. So one instance of
/// each font serves all sizes, and lines break alike in every window.
inline constexpr float LAYOUT_EM = 64;

enum class FontChoice { Own, WithSystemFonts };

/// An empty layout in that font file. The system font stands in for an empty or a missing one.
Object<PangoLayout> makeLayout(const std::string& font, FontChoice choice);

} // namespace engine
