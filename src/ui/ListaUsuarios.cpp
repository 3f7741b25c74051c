#include "ui/ListaUsuarios.h"

#include "ui/Pie.h"

namespace kwizendor {

Letra ListaUsuarios::letraDeFila(int tamanoNominal, float ancho) {
    return Letra::texto(tamanoNominal).negra().caja({ancho, 50}).aMediaAltura().enUnaLinea();
}

ListaUsuarios::ListaUsuarios(float alto) : ListView(Caja{480, alto}) {
    setPosition(Punto{0, ALTO_PIE});
}

Sprite& ListaUsuarios::ponerUsuario(std::string nombre, Accion alElegir, int tamanoNominal) {
    Sprite& fila = ponerFila(std::move(alElegir));
    ponerLiteral(fila, std::move(nombre), letraDeFila(tamanoNominal, 300), CENTRO_FILA);
    return fila;
}

void ListaUsuarios::ponerMensaje(std::string_view clave) {
    ponerTexto(ponerFila(), clave, letraDeFila(30, 440).centrada(), CENTRO_FILA);
}

Sprite& ListaUsuarios::ponerFila(Accion alElegir) {
    const auto fila = engine::make<Sprite>("sec_listados.png");
    append(fila, std::move(alElegir));
    return *fila;
}

} // namespace kwizendor
