/*
 * Runs the game in two layers: a World with the server, clock, network and data folder, and a
 * Process with what a restart throws away. Time moves by frames: `step` advances the calendar,
 * delivers replies and then advances the stage, and the waiting methods repeat it until their
 * condition holds. The game keeps part of its state in statics, so the old Process must be gone
 * before the next one is built.
 */
#include "support/TestApp.h"

#include "app/AppDelegate.h"
#include "app/AvisosDelDisco.h"
#include "app/AvisosNuevos.h"
#include "core/Diccionario.h"
#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/Pictures.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "realtime/ObjPhoton.h"
#include "screens/lobby/PantallaPrincipal.h"
#include "server/GameServer.h"
#include "server/relay/Relay.h"
#include "server/relay/Seating.h"
#include "support/TempFolder.h"

#include <cmath>

namespace support {

using namespace kwizendor;

namespace {

/// A Wednesday at noon, so that no test crosses a day or a week by chance.
constexpr engine::Clock::TimePoint START = std::chrono::sys_days{std::chrono::year{2026} / 6 / 10} + 12h;

struct RecordingAudio : engine::Audio {
    int play(const std::string& file) override {
        played.push_back(file);
        // The playback number is the count so far, so the first sound gets 1 and no two share a
        // number.
        return static_cast<int>(played.size());
    }
    void stop(int /*playback*/) override {}
    void resume(int /*playback*/) override {}
    void setVolume(int /*playback*/, float /*volume*/) override {}
    void setPaused(bool /*paused*/) override {}

    std::vector<std::string> played;
};

} // namespace

/// What outlasts a restart of the game.
struct TestApp::World {
    // Several members are given lambdas that hold `this`, so a World must stay at one address;
    // TestApp keeps it behind a pointer.
    explicit World(const AppOptions& options)
        : givenFolder(options.dataFolder), device(options.locale,
                                                  [this](const std::string& url) {
                                                      urls.push_back(url);
                                                      return true;
                                                  }),
          random(options.seed),
          server({.databasePath = options.dataFolder.empty() ? "" : folder() + "/server.db",
                  .questionsFolder = files.assetsFolder() + "questions",
                  .houseDelay = options.houseDelay,
                  .clock = [this] { return now; },
                  .seed = options.seed,
                  .cheapPasswords = true,
                  .newestVersion =
                      options.newestVersion.empty() ? std::string(server::gameVersion()) : options.newestVersion,
                  .seatedForDuel = [this](auto one, auto other) { return seating.startDuel(one, other); }}) {}

    // The game's network and the players made by a test both use this line, so they meet on the
    // same server.
    TestNetwork::Server line() {
        return [this](const std::string& body) { return server.handle(body); };
    }

    // Members are initialised in the order of declaration, whatever order the constructor lists.
    // `now` comes before the clocks that read it, both folders before `files`, and `files` and
    // `seating` before `server`.
    engine::Clock::TimePoint now = START;
    std::vector<std::string> log;
    std::vector<std::string> urls;
    std::vector<std::string> told;

    const std::string& folder() const { return givenFolder.empty() ? ownFolder.path() : givenFolder; }

    TempFolder ownFolder;
    std::string givenFolder;
    engine::Clock clock{[this] { return now; }};
    engine::Files files{engine::Files::locateAssets().value(), folder()};
    engine::Device device;
    engine::Random random;
    RecordingAudio audio;
    server::Seating seating;
    server::GameServer server;
    // Declared after `server` and `seating`, to which it holds pointers, so it is destroyed before
    // them. It is optional so that a test can stop it while the rest runs on.
    std::optional<server::Relay> relay{
        std::in_place, server::Relay::Options{.identify = std::bind_front(&server::GameServer::accountName, &server),
                                              .seating = &seating}};
    // The second argument is how a stalled request spends its timeout: the calendar jumps and no
    // real time passes.
    TestNetwork network{line(),
                        [this](engine::Seconds time) { now += std::chrono::round<std::chrono::milliseconds>(time); }};
    TestHost host{{.notices = buscarAvisosNuevos}};
};

struct TestApp::Process {
    explicit Process(World& world)
        : settings(world.folder()), bridge(world.host), network(world.network),
          desktop(settings, [&world](const std::string& text) { world.told.push_back(text); }) {}
    // The network belongs to World and survives, so it must abandon its requests before the stage
    // goes. The stage is reset by hand because members are destroyed only after this body, when
    // the session and the dictionary would already have been cleared. The statics are put back
    // last, as the end of a real process would do.
    ~Process() {
        network.abandon();
        stage.reset();
        ObjPhoton::cerrarSesion();
        Utilidades::diccionario.vaciar();
        Constantes::LOGANDO_FB = false;
        Constantes::ORDEN_PUBLICIDAD = adOrder;
    }

    // Copied at construction, so the destructor can restore what this run of the game may have
    // changed.
    std::string adOrder = Constantes::ORDEN_PUBLICIDAD;
    engine::Settings settings;
    engine::Pictures pictures;
    bridge::Bridge bridge;
    TestNetwork& network;
    AvisosDelDisco desktop;
    std::optional<engine::Stage> stage{std::in_place, TAMANO_DISENO};
};

TestApp::TestApp(const AppOptions& options)
    : world_(std::make_unique<World>(options)), process_(std::make_unique<Process>(*world_)) {
    engine::setLogSink([this](std::string_view line) { world_->log.emplace_back(line); });
    ObjPhoton::configurar(server::Relay::Options().host, relayPort());
    if (options.lightTheme)
        BDLocal::setTrueForKey(BDLocal::BD_LOCAL_TABLERO_CLARO);
    launch();
}

// The process goes while the log sink still works, so lines written as it closes are kept. The
// sink holds `this` and has to be replaced before the object ends.
TestApp::~TestApp() {
    process_.reset();
    engine::setLogSink({});
}

// Runs a single frame and does not settle, so the caller finds the game at its very start.
void TestApp::launch() {
    AppDelegate::alLanzar();
    step();
}

void TestApp::restart() {
    // Without this reset the assignment below would build the new Process first, and the old one's
    // destructor would then clear the statics, session and dictionary under it.
    process_.reset();
    process_ = std::make_unique<Process>(*world_);
    launch();
}

void TestApp::goToBackground() {
    AppDelegate::alPasarAlFondo();
}

void TestApp::returnToForeground() {
    AppDelegate::alVolverAlFrente();
    settle();
}

Player TestApp::newPlayer(const std::string& name) {
    return {world_->line(), name};
}

// Writes the settings that a sign-in would leave, and does so before the scene is created, so that
// it can read them. An empty name marks the account as a guest, while the stored name is the one
// the player object gives.
Player TestApp::signInAs(const std::string& name) {
    Player player = newPlayer(name);
    BDLocal::setIntForKey(BDLocal::BD_LOCAL_ID_USUARIO, player.id());
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_NOMBRE_USUARIO, player.name());
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, player.token());
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_PAIS, world_->device.country());
    BDLocal::setBoolForKey(BDLocal::BD_LOCAL_SOY_INVITADO, name.empty());
    BDLocal::setStringForKey(BDLocal::FECHA_COMODINES_REGALO, Utilidades::fechaDeHoy());
    for (const char* seen : {BDLocal::MOSTRAR_TUTO_INICIAL, BDLocal::MOSTRAR_TUTO_TABLERO,
                             BDLocal::MOSTRAR_TUTO_TRES_RAYA, BDLocal::MOSTRAR_TUTO_DUELO_PREG})
        BDLocal::setTrueForKey(seen);
    open(PantallaPrincipal::createScene(false));
    return player;
}

void TestApp::open(Escena scene) {
    cambiarEscena(std::move(scene));
    settle();
}

// Replies are delivered before the stage advances, so the game can react to them in the same
// frame. While the stage is paused, only receivers that work in the background are served.
void TestApp::step() {
    process_->desktop.mostrarPendientes();
    // Rounded, as 0.02 has no exact binary form and cutting it off could give 19 ms instead of 20.
    world_->now += std::chrono::round<std::chrono::milliseconds>(FRAME);
    if (engine::stage().isPaused())
        network().deliverInBackground();
    else
        network().deliver();
    if (const ObjPhoton* connection = ObjPhoton::getInstance())
        connection->listener->getClient().awaitReplies();
    engine::stage().advance(FRAME);
}

void TestApp::advance(engine::Seconds time) {
    // 0.3 s makes 15 frames even if the division gives slightly less. A time under half a frame
    // runs none.
    for (long frames = std::lround(time / FRAME); frames > 0; --frames)
        step();
}

void TestApp::settle() {
    advance(0.3s);
    // This wait has the default limit, so a request that never ends makes `settle` throw.
    advanceUntil([this] { return network().isIdle() && !engine::stage().isChangingScene(); });
}

// The limit counts frames, not calendar time, so a stall's jump does not use it up. The condition
// is tested before the limit: with 0.04 s it is tested three times around two frames, and one that
// already holds costs no frame.
void TestApp::advanceUntil(const std::function<bool()>& condition, engine::Seconds limit) {
    for (engine::Seconds waited{}; !condition(); waited += FRAME) {
        if (waited >= limit)
            throw std::runtime_error("waited in vain; the screen shows " + describe());
        step();
    }
}

void TestApp::waitFor(const Query& query, engine::Seconds limit) {
    // A match during a change of scene is not enough, as it may not be ready for a tap yet.
    advanceUntil([&] { return sees(query) && !engine::stage().isChangingScene(); }, limit);
}

void TestApp::skipCalendar(std::chrono::seconds time) {
    // No frame runs here, so the stage and the network notice nothing until the next step.
    world_->now += time;
}

TestNetwork& TestApp::network() {
    return world_->network;
}

TestHost& TestApp::host() {
    return world_->host;
}

std::uint16_t TestApp::relayPort() const {
    // Throws once the relay has been stopped.
    return world_->relay.value().port();
}

void TestApp::stopRelay() {
    world_->relay.reset();
}

const std::vector<std::string>& TestApp::logLines() const {
    return world_->log;
}

const std::vector<std::string>& TestApp::soundsPlayed() const {
    return world_->audio.played;
}

const std::vector<std::string>& TestApp::urlsOpened() const {
    return world_->urls;
}

const std::vector<std::string>& TestApp::desktopMessages() const {
    return world_->told;
}

const std::string& TestApp::dataFolder() const {
    return world_->folder();
}

} // namespace support
