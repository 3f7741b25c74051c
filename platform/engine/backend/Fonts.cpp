#include "engine/backend/Fonts.h"

#include "engine/Files.h"
#include "engine/Log.h"

#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <map>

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

/// A set of fonts that texts can be laid out in.
class FontSet {
public:
    explicit FontSet(FcConfig* config) : config_(config, &FcConfigDestroy) {
        // Pango would otherwise load the system's configuration on its own.
        FcConfigSetCurrent(config);
        map_.reset(pango_cairo_font_map_new());
        pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map_.get()), config);
        context_.reset(pango_font_map_create_context(map_.get()));
        pango_context_set_language(context_.get(), pango_language_from_string("en"));
        pango_context_set_round_glyph_positions(context_.get(), FALSE);

        const std::unique_ptr<cairo_font_options_t, decltype(&cairo_font_options_destroy)> options(
            cairo_font_options_create(), &cairo_font_options_destroy);
        cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
        cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(context_.get(), options.get());
    }

    Object<PangoLayout> makeLayout(const std::string& font) {
        auto known = faces_.find(font);
        if (known == faces_.end())
            known = faces_.emplace(font, load(font)).first;
        Object<PangoLayout> layout(pango_layout_new(context_.get()));
        pango_layout_set_font_description(layout.get(), known->second.get());
        return layout;
    }

private:
    bool add(const std::string& path) {
        return FcConfigAppFontAddFile(config_.get(), reinterpret_cast<const FcChar8*>(path.c_str())) != FcFalse;
    }

    Description load(const std::string& font) {
        bool added = !font.empty() && add(files().find(font).value_or(font));
        if (!added && !font.empty())
            log("The font {} is missing", font);
        added = added || add(SYSTEM_FONT);
        pango_fc_font_map_config_changed(PANGO_FC_FONT_MAP(map_.get()));

        const FcFontSet* own = FcConfigGetFonts(config_.get(), FcSetApplication);
        Description face(added ? pango_fc_font_description_from_pattern(own->fonts[own->nfont - 1], FALSE)
                               : pango_font_description_from_string("Sans Bold"),
                         &pango_font_description_free);
        pango_font_description_set_absolute_size(face.get(), LAYOUT_EM * PANGO_SCALE);
        return face;
    }

    std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config_;
    Object<PangoFontMap> map_;
    Object<PangoContext> context_;
    std::map<std::string, Description> faces_;
};

} // namespace

Object<PangoLayout> makeLayout(const std::string& font, FontChoice choice) {
    if (choice == FontChoice::WithSystemFonts) {
        static FontSet all(FcInitLoadConfigAndFonts());
        return all.makeLayout(font);
    }
    static FontSet own(FcConfigCreate());
    return own.makeLayout(font);
}

} // namespace engine
