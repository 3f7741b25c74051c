#pragma once

// What tells the list of friends from the list of enemies: its texts, its picture and its requests.

#include "core/Constantes.h"

namespace kwizendor {

inline constexpr int TIPO_AMIGOS = 1;
inline constexpr int TIPO_ENEMIGOS = 2;

struct DatosTipoLista {
    const char* titulo;
    const char* textoAniadir;
    const char* iconoAniadir;
    const char* accionListar;
    const char* accionEliminar;
    const char* accionAniadir;
    /// The member that names the user to add.
    const char* miembroNuevo;
};

/// Any type but `TIPO_AMIGOS` counts as enemies.
constexpr DatosTipoLista datosDeLista(int tipo) {
    if (tipo == TIPO_AMIGOS)
        return {.titulo = "lista_amigos",
                .textoAniadir = "aniadir_amigo",
                .iconoAniadir = "ico_mas_amigos.png",
                .accionListar = Constantes::ACCION_LISTAR_AMIGOS,
                .accionEliminar = Constantes::ACCION_ELIMINAR_AMIGO,
                .accionAniadir = Constantes::ACCION_NUEVO_AMIGO,
                .miembroNuevo = "idNuevoAmigo"};
    return {.titulo = "lista_enemigos",
            .textoAniadir = "aniadir_enemigo",
            .iconoAniadir = "ico_mas_enemigos.png",
            .accionListar = Constantes::ACCION_LISTAR_ENEMIGOS,
            .accionEliminar = Constantes::ACCION_ELIMINAR_ENEMIGO,
            .accionAniadir = Constantes::ACCION_NUEVO_ENEMIGO,
            .miembroNuevo = "idNuevoEnemigo"};
}

} // namespace kwizendor
