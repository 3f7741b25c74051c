#include "ui/ListaUsuarios.h"

#include "ui/Pie.h"

namespace kwizendor {

Letra ListaUsuarios::letraDeFila(int tamanoNominal, Caja caja) {
    return Letra::texto(tamanoNominal).negra().caja(caja).enUnaLinea();
}

ListaUsuarios::ListaUsuarios(float alto) : ListView(Caja{480, alto}) {
    setPosition(Punto{0, ALTO_PIE});
}

Sprite& ListaUsuarios::ponerUsuario(std::string nombre, Accion alElegir, const Letra& letra) {
    Sprite& fila = ponerFila(std::move(alElegir));
    ponerLiteral(fila, std::move(nombre), letra, CENTRO_TEXTO);
    return fila;
}

void ListaUsuarios::ponerMensaje(std::string_view clave, int tamanoNominal) {
    ponerTexto(ponerFila(), clave, letraDeFila(tamanoNominal, Caja::enPixeles(480, 60)).centrada(), CENTRO_TEXTO);
}

Sprite& ListaUsuarios::ponerFila(Accion alElegir) {
    const auto fila = engine::make<Sprite>("sec_listados.png");
    append(fila, std::move(alElegir));
    return *fila;
}

} // namespace kwizendor
