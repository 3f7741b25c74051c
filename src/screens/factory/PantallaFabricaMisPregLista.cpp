/*
 * Fetches one kind of the player's questions and lists them in rows. init picks the title and the
 * request by type; the answer goes to recibirMisPreguntas, which fills the list, and an error to
 * mostrarSinPreguntas. A tap passes through selectedMiPregunta, which opens a sheet for reading
 * or, among the rejected, the editor. estoyMostrandoPreg holds back the rows and the frame's
 * button while either is open, and cerrarPregunta closes both kinds. The answer to a correction
 * rebuilds the whole screen.
 */
#include "screens/factory/PantallaFabricaMisPregLista.h"

#include "core/PublicidadAdmob.h"
#include "core/Sonidos.h"
#include "net/GrupoPreguntas.h"
#include "net/PreguntaError.h"
#include "net/Usuario.h"
#include "screens/factory/Fabrica.h"
#include "screens/factory/PantallaFabricaMisPreg.h"
#include "ui/Pie.h"

#include <algorithm>

namespace kwizendor {
namespace {

struct Listado {
    const char* titulo;
    const char* accion;
};

/// In the order of `TipoMisPreguntas`.
constexpr std::array LISTADOS{
    Listado{"mis_preguntas_aprobadas", Constantes::ACCION_OBTENER_PREG_APROBADAS},
    Listado{"mis_preguntas_calif", Constantes::ACCION_OBTENER_PREG_CALIF},
    Listado{"mis_preguntas_rechazadas", Constantes::ACCION_OBTENER_PREG_RECHAZADAS},
};

constexpr Punto CENTRO_FILA{240, 25};
constexpr Caja CAJA_FILA{440, 60};

Letra letraDeFila(Caja caja = CAJA_FILA) {
    return Letra::texto(26).negra().caja(caja);
}

/// The defect reported more often than any other; the first kind when there is none such.
int dameErrorMasComun(const Pregunta& p) {
    // Counts {0, 4, 1, 0, 0, 0} have their single highest at index 1, which gives kind 2. With {0,
    // 0, 2, 2, 0, 0} the highest occurs twice, so the result is 1, as it is when all are zero.
    // Some kind always comes out, so each rejected question lands under exactly one heading.
    const std::array<int, NUM_TIPOS_ERROR> cuentas{p.error1, p.error2, p.error3, p.error4, p.error5, p.error6};
    const auto* mayor = std::ranges::max_element(cuentas);
    return std::ranges::count(cuentas, *mayor) == 1 ? static_cast<int>(mayor - cuentas.data()) + 1 : 1;
}

// The content of the answer is not used. Creating the screen again fetches the list afresh, and
// the banner that modificarPreg took away comes back first.
void recibirPreguntaRechazada(const PreguntaError& /*respuesta*/) {
    PublicidadAdmob::ponerVisibleBanner();
    cambiarEscena(PantallaFabricaMisPregLista::createScene(MIS_PREGUNTAS_RECHAZADAS), Desde::Derecha);
}

} // namespace

Escena PantallaFabricaMisPregLista::createScene(TipoMisPreguntas tipo) {
    return crearEscenaConTag<PantallaFabricaMisPregLista>(TAG_ESCENA_DETALLE, tipo);
}

bool PantallaFabricaMisPregLista::init(TipoMisPreguntas tipo) {
    Alertas::init();
    tipoMisPreguntas = tipo;
    // The enum starts at 1 and the array at 0: MIS_PREGUNTAS_RECHAZADAS, 3, reads index 2. A value
    // outside 1 to 3 makes at() throw.
    const Listado& listado = LISTADOS.at(tipo - 1);

    const Accion volver = irA<PantallaFabricaMisPreg>(Desde::Izquierda);
    // With a question open the key closes it instead of leaving. In the half second after closing
    // the flag is still set but no layer is left, so cerrarPregunta returns at once and the key
    // does nothing.
    teclaAtras([this, volver] { estoyMostrandoPreg ? cerrarPregunta() : volver(); });
    ponerMarco({listado.titulo, volver, {.anima = false, .si = [this] { return !estoyMostrandoPreg; }}});

    pedir(nuevaPeticion<Usuario>(listado.accion).serialize(), &PantallaFabricaMisPregLista::recibirMisPreguntas,
          envioDeFabrica(numReenviosMisPreg, [this](const ErrorPeticion&) { mostrarSinPreguntas(); }));
    return true;
}

// Only the editor has fields to bring back; with the plain list or the reading sheet this does
// nothing.
void PantallaFabricaMisPregLista::onCancel() {
    if (capaModificarPreg)
        capaModificarPreg->mostrarCampos();
}

void PantallaFabricaMisPregLista::recibirMisPreguntas(const GrupoPreguntas& grupo) {
    lista_ = add(engine::make<engine::ListView>(Caja{480, 640}));
    lista_->setPosition(Punto{0, ALTO_PIE});

    const std::vector<Pregunta> preguntas = grupo.getPreguntas();
    if (tipoMisPreguntas == MIS_PREGUNTAS_RECHAZADAS) {
        // One pass for each kind of defect, in ascending order, so the rows come out grouped. Each
        // pass gets its own copy of the questions, because it erases those of the other kinds.
        for (int error = 1; error <= NUM_TIPOS_ERROR; ++error)
            rellenarListaRechazadas(error, preguntas);
    } else {
        for (const Pregunta& pregunta : preguntas)
            ponerFila(pregunta);
    }
}

void PantallaFabricaMisPregLista::mostrarSinPreguntas() {
    numReenviosMisPreg = 0;
    ponerTexto(ponerImagen(*this, "sec_listados.png", {240, 700}), "no_hay_preg", letraDeFila().centrada(),
               CENTRO_FILA);
}

void PantallaFabricaMisPregLista::rellenarListaRechazadas(int error, std::vector<Pregunta> preguntas) {
    std::erase_if(preguntas, [error](const Pregunta& pregunta) { return dameErrorMasComun(pregunta) != error; });
    if (preguntas.empty())
        return;

    const auto cabecera = engine::make<Sprite>("sec_recha.png");
    ponerTexto(*cabecera, claveDeError(error),
               Letra::titulo(30 + ajusteFuente).caja(Caja::enPixeles(400, 60)).centrada(), CENTRO_FILA);
    // The index is the row count before appending, hence this row's own position; headings count
    // too. The null question tells selectedMiPregunta that there is nothing to open.
    lista_->append(cabecera, [this, indice = lista_->rows().size()] { selectedMiPregunta(indice, nullptr); });
    for (const Pregunta& pregunta : preguntas)
        ponerFila(pregunta);
}

void PantallaFabricaMisPregLista::ponerFila(const Pregunta& pregunta) {
    const auto fila = engine::make<Sprite>("sec_listados.png");
    // Laid out first in a box of height 0, so that the height read below comes from the text and
    // not from the fixed box.
    Label& texto = ponerLiteral(*fila, pregunta.pregunta, letraDeFila({CAJA_FILA.ancho, 0}), CENTRO_FILA);
    // The box hangs below its row by as much as its top stands below the row's top, so a question of more lines than
    // the row holds would run under the next row: such a row grows, and its box with it, in the same letters.
    const float margen = engine::Size(Caja{0, CAJA_FILA.alto}).height / 2 - engine::Vec2(CENTRO_FILA).y;
    const engine::Size tamano = fila->size();
    const float alto = texto.size().height;
    // Taking layout units one to one, the margin is 60 / 2 - 25 = 5. A text 80 high then needs a
    // row of 85 and is centred at 40, which leaves it between 0 and 80 with the 5 above it.
    if (alto + margen <= tamano.height) {
        texto.setStyle(letraDeFila());
    } else {
        fila->stretchTo({tamano.width, alto + margen});
        texto.setStyle(letraDeFila(Caja::enPixeles(engine::Size(CAJA_FILA).width, alto)));
        texto.setPosition(engine::Vec2{texto.position().x, alto / 2});
    }
    // The closure keeps its own copy of the question. The pointer passed on refers to that copy,
    // since the vector the rows were built from is gone by the time of a tap.
    lista_->append(fila, [this, indice = lista_->rows().size(), pregunta] { selectedMiPregunta(indice, &pregunta); });
}

void PantallaFabricaMisPregLista::selectedMiPregunta(std::size_t indice, const Pregunta* pregunta) {
    if (!admiteToques() || estoyMostrandoPreg)
        return;
    engine::log("select child end index = {}", indice);
    // A heading holds no question.
    if (pregunta == nullptr)
        return;
    // Set before anything opens, so that a second tap is turned away by the check above.
    estoyMostrandoPreg = true;
    Sonidos::sonarPulsarBoton();
    if (tipoMisPreguntas == MIS_PREGUNTAS_RECHAZADAS)
        modificarPreg(*pregunta);
    else
        mostrarPreguntaSeleccionada(*pregunta);
}

void PantallaFabricaMisPregLista::mostrarPreguntaSeleccionada(const Pregunta& pregunta) {
    Node& capa = add(engine::make<Velo>(220), Velo::Z);
    HojaPregunta& hoja = capa.add(engine::make<HojaPregunta>(26));
    hoja.ponerPregunta(pregunta);
    hoja.marcarBuena(pregunta.correcta);
    capa.add(engine::make<BarraCategoria>(pregunta.categoria, Letra::titulo(32 + ajusteFuente), Punto{250, 765}));
    alTocar(ponerBtCerrar(capa), [this] { cerrarPregunta(); }, {.anima = false});
    capaPreguntaSeleccionada = capa;
}

void PantallaFabricaMisPregLista::modificarPreg(const Pregunta& pregunta) {
    PublicidadAdmob::quitarPublicidadBanner();
    const auto actualizar = [this](std::string peticion) {
        pedir<PreguntaError>(std::move(peticion), recibirPreguntaRechazada, envioDeFabrica(numReenviosMisPreg));
    };
    const EditorPregunta::Acciones acciones{.cerrar = [this] { cerrarPregunta(); }, .enviar = actualizar};
    capaModificarPreg = add(engine::make<EditorPregunta>(*this, pregunta, acciones), Velo::Z);
}

// Each reference is emptied before its layer is detached, so a repeated call finds neither, and
// returns without a second sound or a second delayed reset.
void PantallaFabricaMisPregLista::cerrarPregunta() {
    if (capaModificarPreg)
        std::exchange(capaModificarPreg, nullptr)->detach();
    else if (capaPreguntaSeleccionada)
        std::exchange(capaPreguntaSeleccionada, nullptr)->detach();
    else
        return;
    PublicidadAdmob::ponerVisibleBanner();
    Sonidos::sonarPulsarBoton();
    after(0.5s, [this] { quitarEstoyMostrandoPreg(); });
}

} // namespace kwizendor
