#include "ui/SelectorIdioma.h"

#include "core/BDLocal.h"
#include "core/Constantes.h"
#include "engine/Device.h"
#include "engine/Log.h"

#include <algorithm>

namespace kwizendor {
namespace {

using engine::Language;

struct Bandera {
    const char* imagen;
    const char* idioma;
    /// The device language that starts on this flag.
    std::optional<Language> lengua;
};

std::vector<Bandera> banderasPara(std::string_view pais, bool conFutbol) {
    std::vector<Bandera> banderas{
        {"bt_esp", pais == Constantes::PAIS_ESPANA ? Constantes::IDIOMA_ESPANOL : Constantes::IDIOMA_ESPANOL_LAT,
         Language::Spanish},
        {"bt_eng", pais == Constantes::PAIS_EEUU ? Constantes::IDIOMA_INGLES_EEUU : Constantes::IDIOMA_INGLES,
         Language::English},
        {"bt_ger", Constantes::IDIOMA_ALEMAN, Language::German},
        {"bt_fra", Constantes::IDIOMA_FRANCES, Language::French},
    };
    if (conFutbol)
        banderas.push_back({"bt_fut", Constantes::IDIOMA_ESPANOL_FUT, std::nullopt});
    return banderas;
}

} // namespace

SelectorIdioma::SelectorIdioma(Alertas& pantalla, const Forma& forma) : GrupoOpciones(pantalla, forma.toque) {
    const std::string pais = BDLocal::getStringForKey(BDLocal::BD_LOCAL_PAIS);
    engine::log("MI PAIS: {}", pais);

    const auto banderas = banderasPara(pais, forma.conFutbol);
    Punto centro = forma.primera;
    for (const Bandera& bandera : banderas) {
        poner(bandera.imagen, centro, [this, idioma = bandera.idioma] { idioma_ = idioma; });
        centro.x += forma.paso;
    }

    // A device in any other language gets general English, whatever its country.
    const Language lengua = engine::device().language();
    const bool esOtra = lengua == Language::Other;
    const auto inicial =
        std::ranges::find(banderas, std::optional(esOtra ? Language::English : lengua), &Bandera::lengua);
    marcar(static_cast<std::size_t>(inicial - banderas.begin()));
    idioma_ = esOtra ? Constantes::IDIOMA_INGLES : inicial->idioma;
}

} // namespace kwizendor
