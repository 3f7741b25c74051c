/*
 * Puts an object on the given bus under the notification service's well-known name and records the
 * calls that it gets. The constructor connects, registers the object and takes the name; from then
 * on GLib hands each call to `called`, which notes it, answers or holds it, and tells the
 * callback. Held calls wait in `held` until `answerHeld`, `failHeld` or the destructor empties it.
 * Signals go out on the same connection.
 */
#include "support/desktop/ScriptedNotificationService.h"

#include <stdexcept>
#include <utility>

namespace support {
namespace {

constexpr const char* PATH = "/org/freedesktop/Notifications";
constexpr const char* INTERFACE = "org.freedesktop.Notifications";

// GLib checks each call against this description before handing it on. So `called` can read
// arguments by position without testing their types, and any method but CloseNotification must be
// Notify.
constexpr const char* INTERFACE_XML = R"(<node><interface name="org.freedesktop.Notifications">
    <method name="Notify"><arg type="s" direction="in"/><arg type="u" direction="in"/><arg type="s" direction="in"/>
      <arg type="s" direction="in"/><arg type="s" direction="in"/><arg type="as" direction="in"/>
      <arg type="a{sv}" direction="in"/><arg type="i" direction="in"/><arg type="u" direction="out"/></method>
    <method name="CloseNotification"><arg type="u" direction="in"/></method>
    <signal name="ActionInvoked"><arg type="u"/><arg type="s"/></signal>
    <signal name="NotificationClosed"><arg type="u"/><arg type="u"/></signal>
    </interface></node>)";

// "&s" lends a pointer into the message; returning a std::string copies the text, so it outlasts
// the call.
std::string textAt(GVariant* parameters, gsize index) {
    const gchar* text = nullptr;
    g_variant_get_child(parameters, index, "&s", &text);
    return text;
}

} // namespace

ScriptedNotificationService::ScriptedNotificationService(const std::string& busAddress) {
    connection_ = g_dbus_connection_new_for_address_sync(
        busAddress.c_str(),
        static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                          G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
        nullptr, nullptr, nullptr);
    if (!connection_)
        throw std::runtime_error("cannot reach the bus at " + busAddress);
    GDBusNodeInfo* node = g_dbus_node_info_new_for_xml(INTERFACE_XML, nullptr);
    static const GDBusInterfaceVTable CALLS{called, nullptr, nullptr, {}};
    // The object is registered before the name is requested, so a client that sees the name owned
    // also finds the object there. The registration keeps its own reference to the interface,
    // which lets the node go right after.
    registration_ =
        g_dbus_connection_register_object(connection_, PATH, node->interfaces[0], &CALLS, this, nullptr, nullptr);
    g_dbus_node_info_unref(node);
    GVariant* owned = g_dbus_connection_call_sync(
        connection_, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
        g_variant_new("(su)", INTERFACE, 0U), nullptr, G_DBUS_CALL_FLAGS_NONE, -1, nullptr, nullptr);
    if (!owned)
        throw std::runtime_error("cannot take the notification service's name");
    g_variant_unref(owned);
}

ScriptedNotificationService::~ScriptedNotificationService() {
    // Held calls are answered while the connection is still open; otherwise their callers would
    // wait for a reply until their own time-outs.
    answerHeld();
    // A call already on its way to the main context is then turned away, rather than handed to what is gone.
    g_dbus_connection_unregister_object(connection_, registration_);
    g_dbus_connection_close_sync(connection_, nullptr, nullptr);
    g_object_unref(connection_);
}

void ScriptedNotificationService::answerHeld() {
    // The exchange empties `held` before the first answer goes out. Returning a value gives the
    // invocation up, so each may be answered just once, and a second call of this method finds
    // nothing to do.
    for (const auto& [invocation, id] : std::exchange(held, {}))
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
}

void ScriptedNotificationService::failHeld() {
    for (const auto& [invocation, id] : std::exchange(held, {}))
        g_dbus_method_invocation_return_dbus_error(invocation, "org.freedesktop.DBus.Error.Failed", "cannot show it");
}

void ScriptedNotificationService::click(guint32 id) const {
    // "default" is the key that the notification specification gives to a click on the
    // notification itself, as opposed to one of its buttons.
    signal("ActionInvoked", g_variant_new("(us)", id, "default"));
}

void ScriptedNotificationService::signal(const char* name, GVariant* arguments) const {
    // No destination is named, so the signal is broadcast to each client that subscribed to it. A
    // floating `arguments` is consumed here, and the caller must not free it.
    g_dbus_connection_emit_signal(connection_, nullptr, PATH, INTERFACE, name, arguments, nullptr);
}

void ScriptedNotificationService::called(GDBusConnection*, const gchar*, const gchar*, const gchar*,
                                         const gchar* method, GVariant* parameters, GDBusMethodInvocation* invocation,
                                         gpointer data) {
    auto& service = *static_cast<ScriptedNotificationService*>(data);
    if (std::string_view(method) == "CloseNotification") {
        guint32 id = 0;
        g_variant_get(parameters, "(u)", &id);
        service.closed.push_back(id);
        if (service.onClose)
            service.onClose(id);
        // A null value sends an empty reply, which still ends the caller's wait.
        return g_dbus_method_invocation_return_value(invocation, nullptr);
    }
    guint32 replaces = 0;
    g_variant_get_child(parameters, 1, "u", &replaces);
    GVariant* hints = g_variant_get_child_value(parameters, 6);
    // A request that replaces a notification keeps that one's number and leaves the counter alone.
    // Two new ones get 1 and 2; one that replaces 1 is again 1, and the next new one gets 3.
    // Argument 5, the list of actions, is not recorded.
    const Shown shown{.id = replaces != 0 ? replaces : ++service.lastId_,
                      .replaces = replaces,
                      .appName = textAt(parameters, 0),
                      .icon = textAt(parameters, 2),
                      .summary = textAt(parameters, 3),
                      .body = textAt(parameters, 4),
                      .sound = g_variant_lookup(hints, "sound-name", "&s", nullptr) != FALSE,
                      .silent = g_variant_lookup(hints, "suppress-sound", "b", nullptr) != FALSE};
    g_variant_unref(hints);
    service.shown.push_back(shown);
    if (service.holdAnswers)
        service.held.emplace_back(invocation, shown.id);
    else
        g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", shown.id));
    // Comes last, so the callback finds the notification already recorded and its call answered or
    // in `held`, where it may answer it itself. It gets the local copy, so changing the `shown`
    // list does not disturb its argument.
    if (service.onShow)
        service.onShow(shown);
}

} // namespace support
