// The desktop host against a notification service of the test's own, on a private session bus that the test starts.

#include "bridge/Bridge.h"
#include "bridge/DesktopHost.h"
#include "engine/Clock.h"
#include "engine/Device.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "support/TempFolder.h"

#include <gio/gio.h>
#include <gmock/gmock.h>

#include <fstream>

namespace bridge {
namespace {

using namespace std::chrono_literals;
using engine::Value;
using engine::ValueList;
using engine::ValueMap;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto PATIENCE = 5s;

/// A bus daemon of the test's own, which only this test's processes use.
class PrivateBus {
public:
    explicit PrivateBus(const support::TempFolder& folder) {
        const gchar* daemon = g_find_program_in_path("dbus-daemon");
        if (!daemon)
            throw std::runtime_error("dbus-daemon is not installed (tools/packages.txt lists it)");
        const std::string config = folder.file("bus.conf");
        std::ofstream(config) << "<busconfig><type>session</type><listen>unix:dir=" << folder.path()
                              << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                                 "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                                 "<allow own=\"*\"/></policy></busconfig>";
        GError* error = nullptr;
        process_ = g_subprocess_new(
            static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_SILENCE), &error, daemon, "--nofork", "--print-address",
                                    ("--config-file=" + config).c_str(), nullptr);
        g_free(const_cast<gchar*>(daemon));
        if (!process_)
            throw std::runtime_error(std::string("dbus-daemon did not start: ") + error->message);
        GDataInputStream* lines = g_data_input_stream_new(g_subprocess_get_stdout_pipe(process_));
        gchar* line = g_data_input_stream_read_line(lines, nullptr, nullptr, nullptr);
        g_object_unref(lines);
        if (!line)
            throw std::runtime_error("dbus-daemon gave no address");
        address_ = line;
        g_free(line);
    }
    ~PrivateBus() {
        g_subprocess_force_exit(process_);
        g_subprocess_wait(process_, nullptr, nullptr);
        g_object_unref(process_);
    }
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    const std::string& address() const { return address_; }

private:
    GSubprocess* process_ = nullptr;
    std::string address_;
};

/// Plays the desktop's notification service: it keeps what it is asked to show, and clicks when told to.
class ScriptedService {
public:
    struct Shown {
        guint32 id;
        guint32 replaces;
        std::string appName, icon, summary, body;
        bool sound;
        bool silent;
    };

    explicit ScriptedService(const std::string& address) {
        connection_ = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, nullptr);
        GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(INTERFACE_XML, nullptr);
        static const GDBusInterfaceVTable CALLS{called, nullptr, nullptr, {}};
        g_dbus_connection_register_object(connection_, "/org/freedesktop/Notifications", node->interfaces[0], &CALLS,
                                          this, nullptr, nullptr);
        g_dbus_node_info_unref(node);
        GVariant* owned = g_dbus_connection_call_sync(
            connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
            g_variant_new("(su)", "org.freedesktop.Notifications", 0U), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr,
            nullptr);
        g_variant_unref(owned);
    }
    ~ScriptedService() {
        g_dbus_connection_close_sync(connection_, nullptr, nullptr);
        g_object_unref(connection_);
    }
    ScriptedService(const ScriptedService&) = delete;
    ScriptedService& operator=(const ScriptedService&) = delete;

    void click(guint32 id) const {
        g_dbus_connection_emit_signal(connection_, nullptr, "/org/freedesktop/Notifications",
                                      "org.freedesktop.Notifications", "ActionInvoked",
                                      g_variant_new("(us)", id, "default"), nullptr);
    }

    std::vector<Shown> shown;
    std::vector<guint32> closed;

private:
    static constexpr const char* INTERFACE_XML = R"(<node><interface name="org.freedesktop.Notifications">
        <method name="Notify"><arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
          <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
          <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/></method>
        <method name="CloseNotification"><arg type="u" direction="in"/></method>
        <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
        <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
        </interface></node>)";

    static void called(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto& service = *static_cast<ScriptedService*>(data);
        if (std::string_view(method) == "CloseNotification") {
            guint32 id = 0;
            g_variant_get(parameters, "(u)", &id);
            service.closed.push_back(id);
            return g_dbus_method_invocation_return_value(invocation, nullptr);
        }
        const gchar *appName = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
        guint32 replaces = 0;
        GVariant* hints = g_variant_get_child_value(parameters, 6);
        g_variant_get_child(parameters, 0, "&s", &appName);
        g_variant_get_child(parameters, 1, "u", &replaces);
        g_variant_get_child(parameters, 2, "&s", &icon);
        g_variant_get_child(parameters, 3, "&s", &summary);
        g_variant_get_child(parameters, 4, "&s", &body);
        const guint32 id = replaces != 0 ? replaces : ++service.lastId_;
        service.shown.push_back({id, replaces, appName, icon, summary, body,
                                 g_variant_lookup(hints, "sound-name", "&s", nullptr) != FALSE,
                                 g_variant_lookup(hints, "suppress-sound", "b", nullptr) != FALSE});
        g_variant_unref(hints);
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
    }

    GDBusConnection* connection_ = nullptr;
    guint32 lastId_ = 0;
};

class DesktopNotificationsTest : public testing::Test {
protected:
    DesktopNotificationsTest() {
        engine::setLogSink([this](std::string_view line) { log.emplace_back(line); });
        stage.show(scene);
        link.listen("group", "recibirNotificacion", *scene, [this](const Value& value) { routed.push_back(value); });
    }
    ~DesktopNotificationsTest() override { engine::setLogSink({}); }

    /// Frames until the condition holds; false when it never does.
    bool until(const std::function<bool()>& done) {
        for (const auto deadline = std::chrono::steady_clock::now() + PATIENCE; !done();) {
            if (std::chrono::steady_clock::now() > deadline)
                return false;
            host.advance(1ms);
            stage.advance(1ms);
        }
        return true;
    }
    /// Frames for a while, for what should not happen to have its chance.
    void runFor(std::chrono::milliseconds span) {
        until([end = std::chrono::steady_clock::now() + span] { return std::chrono::steady_clock::now() > end; });
    }
    /// The server's answer to the host's question, once it has asked.
    void serverSends(ValueList notices) {
        host.advance(DesktopHost::ASKING_INTERVAL);
        ASSERT_TRUE(notify);
        std::exchange(notify, {})(std::move(notices));
    }
    static Value notice(std::string game, std::string words, int live = 0) {
        return ValueMap{{"PANTALLA_NOTIFICACION", live ? "PRINCIPAL" : "TABLERO"},
                        {"ID_PARTIDA", std::move(game)},
                        {"PARTIDA_REAL", live},
                        {"titulo", "Kwizendor"},
                        {"texto", std::move(words)}};
    }
    std::vector<std::string> texts() const {
        std::vector<std::string> seen;
        for (const auto& each : service->shown)
            seen.push_back(each.body + (each.replaces ? " replacing " + std::to_string(each.replaces) : ""));
        return seen;
    }

    support::TempFolder folder;
    std::vector<std::string> log;
    std::optional<PrivateBus> bus{std::in_place, folder};
    std::optional<ScriptedService> service{std::in_place, bus->address()};
    engine::Files files{folder.path(), folder.path()};
    engine::Device device;
    engine::Clock clock;
    engine::Stage stage{{720, 1280}};
    engine::Ref<engine::Node> scene = engine::make<engine::Node>();
    std::function<void(Value)> notify;
    int raised = 0;
    DesktopHost host{{.notices = [this](auto answer) { notify = std::move(answer); },
                      .notifications = DesktopNotifications::Options{.appName = "Kwizendor",
                                                                     .icon = "/game/icon.png",
                                                                     .desktopEntry = "kwizendor",
                                                                     .busAddress = bus->address()},
                      .bringToFront = [this] { ++raised; }}};
    Bridge link{host};
    std::vector<Value> routed;
};

TEST_F(DesktopNotificationsTest, EachGamesNoticeReplacesItsOwnAndAClickOpensWhatItNames) {
    serverSends({notice("4", "Your turn against Ana."), notice("5", "Your turn against Ben.")});
    ASSERT_TRUE(until([&] { return service->shown.size() == 2; }));
    const ScriptedService::Shown first = service->shown[0];
    EXPECT_EQ(first.appName, "Kwizendor");
    EXPECT_EQ(first.icon, "/game/icon.png");
    EXPECT_EQ(first.summary, "Kwizendor");
    EXPECT_TRUE(first.sound);
    serverSends({notice("4", "Ana has challenged you.")});
    ASSERT_TRUE(until([&] { return service->shown.size() == 3; }));
    EXPECT_THAT(texts(), ElementsAre("Your turn against Ana.", "Your turn against Ben.",
                                     "Ana has challenged you. replacing " + std::to_string(first.id)));

    service->click(first.id);
    ASSERT_TRUE(until([&] { return raised == 1; }));
    bridge::send("mirarNotificacion");
    ASSERT_TRUE(until([&] { return !routed.empty(); }));
    EXPECT_THAT(routed, ElementsAre(ValueMap{{"PANTALLA_NOTIFICACION", "TABLERO"}, {"ID_PARTIDA", "4"},
                                             {"PARTIDA_REAL", 0}}));
    EXPECT_THAT(log, testing::Not(testing::Contains(testing::StartsWith("The desktop"))));
}

TEST_F(DesktopNotificationsTest, TheSwitchesChooseSoundAndGroupingAndTurnedOffWithdrawEverything) {
    bridge::send("grabarPrefsSonido", ValueMap{{"sonido", "0"}});
    bridge::send("grabarPrefsAgrupar", ValueMap{{"agrupar", "0"}});
    serverSends({notice("4", "Your turn against Ana.")});
    ASSERT_TRUE(until([&] { return service->shown.size() == 1; }));
    serverSends({notice("", "Ben challenges you to a live duel.", 1)});
    ASSERT_TRUE(until([&] { return service->shown.size() == 2; }));
    EXPECT_THAT(texts(), ElementsAre("Your turn against Ana.",
                                     "Ben challenges you to a live duel. replacing " +
                                         std::to_string(service->shown[0].id)));
    EXPECT_FALSE(service->shown[1].sound);
    EXPECT_TRUE(service->shown[1].silent);

    bridge::send("grabarPrefsNotis", ValueMap{{"notis", "0"}});
    ASSERT_TRUE(until([&] { return !service->closed.empty(); }));
    EXPECT_THAT(service->closed, ElementsAre(service->shown[0].id));
    host.advance(10 * DesktopHost::ASKING_INTERVAL);
    EXPECT_FALSE(notify) << "asked the server while switched off";
    service->click(service->shown[0].id);
    bridge::send("mirarNotificacion");
    runFor(300ms);
    EXPECT_THAT(routed, ElementsAre(Value()));
    EXPECT_EQ(raised, 0);
}

TEST_F(DesktopNotificationsTest, WithoutAServiceTheGamePlaysOnAndSaysSoOnce) {
    service.reset();
    serverSends({notice("4", "Your turn against Ana.")});
    ASSERT_TRUE(until([&] { return !log.empty(); }));
    serverSends({notice("5", "Your turn against Ben."), notice("", "Ben challenges you to a live duel.", 1)});
    runFor(300ms);
    EXPECT_EQ(std::ranges::count_if(log, [](const std::string& line) { return line.starts_with("The desktop"); }), 1);

    // The invitation still reaches the game when it comes back.
    bridge::send("mirarNotificacion");
    ASSERT_TRUE(notify);
    notify({});
    ASSERT_TRUE(until([&] { return !routed.empty(); }));
    EXPECT_EQ(routed[0]["PARTIDA_REAL"].asInt(), 1);
}

} // namespace
} // namespace bridge
