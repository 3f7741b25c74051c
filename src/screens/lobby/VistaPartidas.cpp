/*
 * Builds the scrolling list of the lobby's screens, with a titled header for each section, and
 * picks the flag for a row.
 */
#include "screens/lobby/VistaPartidas.h"

#include "core/Constantes.h"

namespace kwizendor {

VistaPartidas::VistaPartidas(float base, float alto) : ListView(Caja{480, alto}) {
    setPosition(Punto{0, base});
}

Sprite& VistaPartidas::ponerCabecera(const Seccion& seccion, std::function<void()> alElegir) {
    const auto cabecera = engine::make<Sprite>(seccion.cabecera);
    const Letra letra = Letra::titulo(26).caja(seccion.cajaTitulo).centrada().enUnaLinea();
    ponerTexto(*cabecera, seccion.titulo, letra, {240, 20});
    // The list has to hold the header from here on, since the local reference ends with this
    // method and the caller gets a plain reference.
    append(cabecera, std::move(alElegir));
    return *cabecera;
}

std::string_view banderaDeFila(std::string_view idioma) {
    constexpr std::pair<std::string_view, std::string_view> BANDERAS[] = {
        {Constantes::IDIOMA_ESPANOL, "bandera_es_p.png"},         {Constantes::IDIOMA_ESPANOL_LAT, "bandera_es_p.png"},
        {Constantes::IDIOMA_ALEMAN, "bandera_de_p.png"},          {Constantes::IDIOMA_FRANCES, "bandera_fr_p.png"},
        {Constantes::IDIOMA_ESPANOL_FUT, "bandera_es_fut_p.png"},
    };
    for (const auto& [codigo, bandera] : BANDERAS)
        if (codigo == idioma)
            return bandera;
    // Any language code without an entry above gets the English flag, so a new language needs its
    // own line in the table.
    return "bandera_en_p.png";
}

} // namespace kwizendor
