#include "engine/backend/Fonts.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <map>
#include <vector>

#ifdef __SANITIZE_ADDRESS__
// Fontconfig links its data by offsets, which the leak checker cannot follow. The window's bus connection, which the
// desktop's input methods and screen saver use, keeps its buffers for the life of the process.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libfontconfig\nleak:libdbus";
}
#endif

namespace engine {
namespace {

using Description = std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)>;

/// A set of fonts that texts can be laid out in. Pango matches fonts on threads of its own, which may still be at work
/// when a font is added, and which at their end let go of what they held in their font map's tables. So a map that has
/// been used is never cleared or freed: the texts that come after a font was added are laid out on a new map.
class FontSet {
public:
    explicit FontSet(FcConfig* config) : config_(config, &FcConfigDestroy) {
        // Pango would otherwise load the system's configuration on its own.
        FcConfigSetCurrent(config);
    }

    Object<PangoLayout> makeLayout(const std::string& font) {
        auto known = faces_.find(font);
        if (known == faces_.end())
            known = faces_.emplace(font, load(font)).first;
        Object<PangoLayout> layout(pango_layout_new(contexts_.back().get()));
        pango_layout_set_font_description(layout.get(), known->second.get());
        return layout;
    }

private:
    bool add(const std::string& path) {
        return FcConfigAppFontAddFile(config_.get(), reinterpret_cast<const FcChar8*>(path.c_str())) != FcFalse;
    }

    /// A map of the fonts added so far, and its context; each context holds its map.
    void startMap() {
        const Object<PangoFontMap> map(pango_cairo_font_map_new());
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map.get()), config_.get());
        Object<PangoContext> context(pango_font_map_create_context(map.get()));
        pango_context_set_language(context.get(), pango_language_from_string("en"));
        pango_context_set_round_glyph_positions(context.get(), FALSE);

        const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
            cairo_font_options_create(), &cairo_font_options_destroy);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context.get(), options.get());
        contexts_.push_back(std::move(context));
    }

    Description load(const std::string& font) {
        bool added = !font.empty() && add(files().find(font).value_or(font));
        if (!added && !font.empty())
            log("The font {} is missing", font);
        added = added || add(SYSTEM_FONT);
        startMap();

        const FcFontSet* own = FcConfigGetFonts(config_.get(), FcSetApplication);
        Description face(added ? pango_fc_font_description_from_pattern(own->fonts[own->nfont - 1], FALSE)
                               : pango_font_description_from_string("Sans Bold"),
                         &pango_font_description_free);
        pango_font_description_set_absolute_size(face.get(), LAYOUT_EM * PANGO_SCALE);
        return face;
    }

    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config_;
    /// The newest last.
    std::vector<Object<PangoContext>> contexts_;
    std::map<std::string, Description> faces_;
};

} // namespace

Object<PangoLayout> makeLayout(const std::string& font, FontChoice choice) {
    // Never freed, for the same threads may still be at work as the process ends.
    if (choice == FontChoice::WithSystemFonts) {
        static FontSet& all = *new FontSet(FcInitLoadConfigAndFonts());
        return all.makeLayout(font);
    }
    static FontSet& own = *new FontSet(FcConfigCreate());
    return own.makeLayout(font);
}

} // namespace engine
