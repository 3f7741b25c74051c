#include "StageFixture.h"
#include "engine/backend/Fonts.h"

namespace engine {
namespace {

/// Fonts that no other text asks for, so that each is loaded here.
const std::string LATO_LIGHT = "/usr/share/fonts/truetype/lato/Lato-Light.ttf";
const std::string LATO_BLACK = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";

PangoFontMap* mapOf(const Object<PangoLayout>& layout) {
    return pango_context_get_font_map(pango_layout_get_context(layout.get()));
}

/// The weight of the font that the layout's first letter was matched to.
PangoWeight matchedWeight(const Object<PangoLayout>& layout) {
    pango_layout_set_text(layout.get(), "Quiz", -1);
    const auto* run = static_cast<const PangoGlyphItem*>(pango_layout_get_line_readonly(layout.get(), 0)->runs->data);
    const std::unique_ptr<PangoFontDescription, decltype(&pango_font_description_free)> font(
        pango_font_describe(run->item->analysis.font), &pango_font_description_free);
    return pango_font_description_get_weight(font.get());
}

class FontsTest : public StageFixture {};

TEST_F(FontsTest, AFontLoadedLaterLeavesAloneTheMapThatMatchedTheEarlierOnes) {
    // Pango matches fonts on threads of its own, which at their end let go of what they held in their map's tables.
    // One that ends while its map is being cleared looks up a table that is gone, and takes the process down.
    // Nor may the map be freed once the texts laid out on it are gone.
    for (const FontChoice choice : {FontChoice::Own, FontChoice::WithSystemFonts}) {
        Object<PangoLayout> light = makeLayout(LATO_LIGHT, choice);
        EXPECT_EQ(matchedWeight(light), PANGO_WEIGHT_LIGHT);
        const guint serial = pango_font_map_get_serial(mapOf(light));
        GWeakRef earlierMap;
        g_weak_ref_init(&earlierMap, mapOf(light));

        const Object<PangoLayout> black = makeLayout(LATO_BLACK, choice);
        EXPECT_EQ(matchedWeight(black), PANGO_WEIGHT_HEAVY);
        EXPECT_EQ(pango_font_map_get_serial(mapOf(light)), serial);
        EXPECT_EQ(matchedWeight(light), PANGO_WEIGHT_LIGHT);
        EXPECT_EQ(matchedWeight(makeLayout(LATO_LIGHT, choice)), PANGO_WEIGHT_LIGHT);

        light.reset();
        const Object<PangoFontMap> kept(static_cast<PangoFontMap*>(g_weak_ref_get(&earlierMap)));
        g_weak_ref_clear(&earlierMap);
        EXPECT_NE(kept, nullptr);
    }
}

} // namespace
} // namespace engine
