/*
 * Builds the controls of all game modes at once and then shows only those that fit the chosen one.
 * `elegirModo` is the single place that switches between modes, and it reaches into nearly every
 * control, so `init` may call it only after all the `poner...` methods have run. Opponents arrive
 * through the two selection hooks, which fill either the single opponent or the multiplayer list.
 * What the player has set stays in the members and option groups until the play button reads it.
 */
#include "screens/lobby/PantallaNuevaPartida.h"

namespace kwizendor {
namespace {

struct Modo {
    int modoJuego;
    const char* boton;
    const char* clave;
    float x;
};

// The first entry has to be the mode that `init` passes to `elegirModo`, since `ponerModos` marks
// button 0.
constexpr Modo MODOS[] = {
    {Constantes::PARAM_MODO_PARTIDA_DUELO, "bt_normal", "tablero", 60},
    {Constantes::PARAM_MODO_PARTIDA_TRES_RAYA, "bt_tres", "modo_tres_raya", 150},
    {Constantes::PARAM_MODO_PARTIDA_DUELO_PREG, "bt_duelo", "duelo", 240},
    {Constantes::PARAM_MODO_PARTIDA_DUELO_MULTIPLE, "bt_multi", "multiple", 330},
    {Constantes::PARAM_MODO_PARTIDA_PRACTICA, "bt_entreno", "practica", 420},
};

// `numero` is the value handed to the practice screen, whereas the order of the table is only that
// of the screen: the upper row holds 0, 1, 6 and 2.
struct Categoria {
    int numero;
    const char* clave;
    const char* icono;
    Punto centro;
};

/// In the layer of the categories, whose origin lies at the middle of the screen's width.
constexpr Categoria CATEGORIAS[] = {
    {0, "todo", "bt_ico_tres_raya_8.png", {-170, 200}},
    {1, "categoria1", "bt_ico_tres_raya_1.png", {-70, 200}},
    {6, "categoria6", "bt_ico_tres_raya_6.png", {40, 200}},
    {2, "categoria2", "bt_ico_tres_raya_2.png", {150, 200}},
    {4, "categoria4_corto", "bt_ico_tres_raya_4.png", {-170, 110}},
    {5, "categoria5", "bt_ico_tres_raya_5.png", {-70, 110}},
    {3, "categoria3", "bt_ico_tres_raya_3.png", {40, 110}},
    {7, "categoria7", "bt_ico_tres_raya_7.png", {150, 110}},
};
/// Its labels stand above the icons.
constexpr float SUBIDA_ROTULO_CATEGORIA = 40;
/// Where the layer stands while it is shown.
constexpr Punto SITIO_CATEGORIAS{240, 100};

constexpr float ESCALA_CATEGORIA = 0.5F;
constexpr float ESCALA_CATEGORIA_ELEGIDA = 0.8F;
constexpr std::uint8_t OPACIDAD_CATEGORIA = 150;
constexpr std::uint8_t OPACIDAD_CATEGORIA_ELEGIDA = 255;

// Sets how many name labels are made, and thereby the limit on picks, because `onSelecAmigo`
// compares against the number of labels.
constexpr int MAX_CONTRINCANTES = 5;

// The first option of the opponent buttons, and of the check boxes.
constexpr std::size_t OPCION_ALEATORIO = 0;
// Both constants are positions in a group, so they depend on the order in which `ponerOponentes`
// and `ponerTiposDePartida` add their buttons.
constexpr std::size_t OPCION_TIEMPO_REAL = 0;

Letra letraDeRotulo() {
    return Letra::texto(28).negra().caja(Caja::enPixeles(600, 50)).centrada();
}

} // namespace

Escena PantallaNuevaPartida::createScene() {
    return crearEscena<PantallaNuevaPartida>();
}

bool PantallaNuevaPartida::init() {
    initCreacion({.titulo = "nueva_partida", .anchoCampo = 525, .mensajeAmigosFB = MensajesPlataforma::INVITABLES_FB});
    ponerImagen(*this, "sec_reja_5_jug.png", {240, 420}).setScale({1, 2.8F});
    ponerModos();

    ponerImagen(*this, "partida_linea.png", {240, 555});
    ponerTexto(*this, "idioma_partida", letraDeRotulo(), {240, 525});
    selectorIdioma_ = add(engine::make<SelectorIdioma>(*this, SelectorIdioma::Forma{.primera = {75, 470}}));

    ponerImagen(*this, "partida_linea.png", {240, 420});
    ponerOponentes();
    ponerTiposDePartida();
    ponerNombres();
    ponerCategorias();
    ponerBotonJugar("jugar", 50, [this] { jugar(); });

    // Has to stay last: it uses the labels, groups and layers created above, and hides those the
    // starting mode does not need.
    elegirModo(Constantes::PARAM_MODO_PARTIDA_DUELO);
    return true;
}

void PantallaNuevaPartida::ponerModos() {
    ponerTexto(*this, "modo_de_juego", letraDeRotulo(), {240, 695});
    GrupoOpciones& botones = add(engine::make<GrupoOpciones>(*this));
    for (const Modo& modo : MODOS) {
        botones.poner(modo.boton, {modo.x, 640}, [this, elegido = modo.modoJuego] { elegirModo(elegido); });
        ponerTexto(*this, modo.clave, Letra::texto(20).negra().caja(Caja::enPixeles(100, 40)).centrada(),
                   {modo.x, 575});
    }
    botones.marcar(0);
}

void PantallaNuevaPartida::ponerOponentes() {
    tituloOponentes_ = ponerTexto(*this, "oponentes", letraDeRotulo(), {240, 385});
    tipoContrin = add(engine::make<GrupoOpciones>(*this));
    btAleatorio_ = tipoContrin->poner("bt_dado", {75, 325}, [this] { ocultarContrincante(); });
    tipoContrin->poner("bt_amigos", {185, 325}, [this] { mostrarAlertaAmigosNuevaPartida(); });
    tipoContrin->poner("bt_buscar", {290, 325}, [this] { mostrarAlertaBuscarUsuariosNuevaPartida(); });
}

void PantallaNuevaPartida::ponerTiposDePartida() {
    tipoPartida = add(engine::make<GrupoOpciones>(*this));
    const Letra letra = Letra::texto(28).negra().caja({420, 50});
    // For x = 45 the label is centred at 290, and its box of 420 begins at 80, which is 35 to the
    // right of the middle of the check box.
    for (const auto& [clave, x] : {std::pair{"tiempo_real", 45.0F}, std::pair{"turnos", 285.0F}}) {
        tipoPartida->poner("bt_check", {x, 125});
        // Its label is left-aligned in a wide box, whose left edge lies just right of the check box.
        ponerTexto(*tipoPartida, clave, letra, {x + 245, 115});
    }
}

void PantallaNuevaPartida::ponerNombres() {
    cuadroJugadores = ponerImagen(*this, "cuadro_jugadores.png", {240, 220}).setScale(2);
    etiquetaContrin = ponerLiteral(*this, "", letraDeRotulo(), {240, 220});
    // Fills column by column, two names in each: labels 0 and 1 stand in column 0 at heights 235
    // and 190, labels 2 and 3 in column 1, and label 4 alone at the top of column 2.
    for (int i = 0; i < MAX_CONTRINCANTES; ++i)
        etiquetasMulti.emplace_back(ponerEtiquetaNombre(22, i / 2, i % 2 == 0 ? 235 : 190, 80));
}

void PantallaNuevaPartida::ponerCategorias() {
    Utilidades::crearFicheroPlist("img_tres_raya.plist");
    capaCategorias_ = ponerCapa(*this);
    capaCategorias_->setPosition(SITIO_CATEGORIAS);
    for (const Categoria& categoria : CATEGORIAS) {
        // Centred both ways, so that a label stays with its icon rather than with the row above.
        const Letra letra = Letra::texto(20).negra().caja(Caja::enPixeles(300, 80)).centrada().aMediaAltura();
        ponerTexto(*capaCategorias_, categoria.clave, letra, categoria.centro.mas(0, SUBIDA_ROTULO_CATEGORIA));
        Node& icono = ponerImagen(*capaCategorias_, categoria.icono, categoria.centro).setScale(ESCALA_CATEGORIA);
        // The category selected at the start keeps full opacity, though it has the resting size
        // until it is tapped.
        if (categoria.numero != categoriaPractica)
            icono.setOpacity(OPACIDAD_CATEGORIA);
        tocarBt(icono, [this, &icono, numero = categoria.numero] { elegirCategoria(numero, icono); }, {.anima = false});
        iconosCategoria_.emplace_back(icono);
    }
}

void PantallaNuevaPartida::elegirModo(int modo) {
    // Set before anything else, because `esMultiple()` below reads it.
    modoJuego = modo;
    const bool esPractica = modo == Constantes::PARAM_MODO_PARTIDA_PRACTICA;
    tituloOponentes_->setText(Utilidades::obtenerCadenaIdioma(esPractica ? "categorias" : "oponentes"));
    capaCategorias_->setVisible(esPractica);
    tipoContrin->setVisible(!esPractica);
    btAleatorio_->setVisible(!esMultiple());
    // Going back to the random option also puts an earlier pick out of play: `contrincante_` is
    // not cleared, but `contrincanteElegido()` ignores it while that option is marked. The
    // multiplayer mode has no random button to mark, and practice hides the whole group.
    if (!esMultiple() && !esPractica)
        tipoContrin->marcar(OPCION_ALEATORIO);
    tipoPartida->setVisible(modo == Constantes::PARAM_MODO_PARTIDA_DUELO_PREG);
    // Marked in every mode, even where the group is hidden, so a duel with questions always starts
    // out as a live one.
    tipoPartida->marcar(OPCION_TIEMPO_REAL);

    ocultarContrincante();
    contrincantesMulti.clear();
    for (const auto& etiqueta : etiquetasMulti)
        etiqueta->setText("");
}

// Hides only the display. The stored opponent remains, and it is the marked button that decides
// whether it is used.
void PantallaNuevaPartida::ocultarContrincante() {
    cuadroJugadores->setVisible(false);
    etiquetaContrin->setVisible(false);
}

void PantallaNuevaPartida::elegirCategoria(int categoria, Node& icono) {
    categoriaPractica = categoria;
    // The loop resets the tapped icon too, so the highlight has to follow it.
    for (const auto& otro : iconosCategoria_)
        otro->setScale(ESCALA_CATEGORIA).setOpacity(OPACIDAD_CATEGORIA);
    icono.setScale(ESCALA_CATEGORIA_ELEGIDA).setOpacity(OPACIDAD_CATEGORIA_ELEGIDA);
}

void PantallaNuevaPartida::onSelecAmigo() {
    cuadroJugadores->setVisible(true);
    if (!esMultiple()) {
        // A single opponent replaces the previous one, while the multiplayer mode collects them.
        // There a repeated player, or a sixth one, is ignored without an alert. The size of the
        // list before the insertion is the index of the next free label: with two players listed,
        // the third name goes to label 2.
        ponerContrincante(amigoSelec);
    } else if (!contiene(contrincantesMulti, amigoSelec) && contrincantesMulti.size() < etiquetasMulti.size()) {
        etiquetasMulti[contrincantesMulti.size()]->setText(amigoSelec.nombre);
        contrincantesMulti.push_back(amigoSelec);
    }
}

void PantallaNuevaPartida::onSelecAmigoFB() {
    cuadroJugadores->setVisible(true);
    if (!esMultiple())
        ponerContrincante({.nombre = amigoSelec.nombre, .idFB = amigoSelec.idFB});
}

void PantallaNuevaPartida::ponerContrincante(Amigo contrincante) {
    // The text is set before the move, after which the name in the parameter can no longer be
    // relied on.
    etiquetaContrin->setText(contrincante.nombre);
    etiquetaContrin->setVisible(true);
    contrincante_ = std::move(contrincante);
}

bool PantallaNuevaPartida::esEnDirecto() const {
    // The mode has to be tested as well, since the real-time option is also marked in modes that
    // do not show it.
    return modoJuego == Constantes::PARAM_MODO_PARTIDA_DUELO_PREG && tipoPartida->elegida() == OPCION_TIEMPO_REAL;
}

std::optional<Amigo> PantallaNuevaPartida::contrincanteElegido() const {
    // The result is also empty when another button is marked but nobody has been picked yet, and
    // `jugar` then treats the opponent as random.
    return tipoContrin->elegida() == OPCION_ALEATORIO ? std::nullopt : contrincante_;
}

} // namespace kwizendor
