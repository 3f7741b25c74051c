#include "core/PublicidadAdmob.h"
#include "ui/Alertas.h"

namespace kwizendor {

NodosMarco Alertas::ponerMarco(Node& padre, const Marco& marco) {
    Sprite& fondo = ponerImagen(padre, conTema("fondo.jpg"), CENTRO);
    const NodosCabecera cabecera = ponerMarcoSobreVelo(padre, marco);
    return {fondo, cabecera.cabecera, cabecera.btAtras};
}

NodosCabecera Alertas::ponerMarcoSobreVelo(Node& padre, const Marco& marco) {
    const char* imagen = marco.titulo.empty() ? "cabecera.jpg" : "cabecera_sin_logo.jpg";
    NodosCabecera nodos{ponerImagen(padre, conTema(imagen), {240, 764}, 1), nullptr};
    if (marco.atras) {
        nodos.btAtras = &ponerImagen(padre, conTema("bt_atras.png"), {40, 764}, 1);
        if (&padre == contenidoPopup.get())
            tocarBtPopup(*nodos.btAtras, marco.atras);
        else
            tocarBt(*nodos.btAtras, marco.atras, marco.toque);
    }
    const Letra letra = Letra::titulo(marco.tamanoTitulo).sinPasarDe(330);
    if (marco.tituloLiteral)
        ponerLiteral(padre, std::string(marco.titulo), letra, marco.centroTitulo, marco.zTitulo);
    else if (!marco.titulo.empty())
        ponerTexto(padre, marco.titulo, letra, marco.centroTitulo, marco.zTitulo);
    return nodos;
}

float Alertas::ponerFilas(const std::vector<Fila>& filas, const Filas& forma) {
    const Letra letra = Letra::texto(forma.tamano).negra().cajaDeFila();
    float y = forma.y;
    for (const Fila& fila : filas) {
        tocarBt(ponerImagen(*this, forma.barra, {240, y}), fila.accion, forma.toque);
        ponerImagen(*this, fila.icono, {55, y + forma.subidaIcono});
        ponerTexto(*this, fila.clave, letra, {270, y - forma.bajada});
        y -= forma.paso;
    }
    return y;
}

void Alertas::tocarBt(Node& boton, Accion accion, Toque toque) {
    toque.si = [this, si = std::move(toque.si)] { return admiteToques() && (!si || si()); };
    alTocar(boton, std::move(accion), std::move(toque));
}

void Alertas::teclaAtras(Accion salir, AlCancelar alCancelar) {
    onBackKey([this, salir = std::move(salir), alCancelar] {
        engine::log("ESCAPE");
        if (admiteTeclaAtras() && !hayPopup && !hayCargando) {
            engine::log("ATRAS");
            // A wait for a live duel is called off on the way out, or its room would stay open with nobody behind it.
            if (hayPopupLobby)
                onCancelPartidaTR();
            salir();
            return;
        }

        engine::log("CANCEL");
        engine::log("hayPopup {:d} hayCargando {:d} hayPopupLobby {:d}", hayPopup, hayCargando, hayPopupLobby);
        if (!admiteTeclaAtras() || hayCargando || !contenidoPopup)
            return;
        if (alCancelar == AlCancelar::ReponerBanner)
            PublicidadAdmob::ponerVisibleBanner();
        cerrarPopup(OCULTAR_CANCELAR);
    });
}

} // namespace kwizendor
