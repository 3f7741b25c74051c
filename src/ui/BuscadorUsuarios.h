#pragma once

// The search for users by name: a bar with its field and button, and under it the list of the last answer.

#include "core/Amigo.h"
#include "engine/TextField.h"
#include "ui/ListaUsuarios.h"

namespace kwizendor {

class Alertas;
class Usuario;

class BuscadorUsuarios : public Node {
public:
    struct Opciones {
        /// With the row's place in the list, from 0.
        std::function<void(const Amigo&, std::size_t indice)> alElegir;
        /// Runs in place of the search when the text is too short.
        Accion alSerCorto;
        /// A condition for searching and picking. Under a popup or the loading overlay neither happens.
        std::function<bool()> si;
        /// In design pixels.
        float anchoCampo = 525;
        bool animaBoton = false;
        /// The earlier results go when a search starts, rather than when its answer arrives.
        bool vaciaAlBuscar = false;
        /// Names the search in the log line of each answer.
        int numeroRegistro = 15;
        /// Nominal size of the row that tells of a failed search.
        int tamanoFallo = 30;
    };

    BuscadorUsuarios(Alertas& pantalla, Opciones opciones);

private:
    bool estaActivo() const;
    void buscar();
    void mostrarUsuariosBuscados(const Usuario& respuesta);
    void mostrarFallo();
    void prepararLista();

    Alertas& pantalla_;
    Opciones opciones_;
    Ref<engine::TextField> campo_;
    Ref<ListaUsuarios> lista_;
};

} // namespace kwizendor
