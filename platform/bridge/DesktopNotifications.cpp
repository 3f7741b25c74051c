#include "bridge/DesktopNotifications.h"

#include "engine/Log.h"

#include <gio/gio.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace bridge {
namespace {

constexpr const char* SERVICE = "org.freedesktop.Notifications";
constexpr const char* PATH = "/org/freedesktop/Notifications";
constexpr const char* INTERFACE = "org.freedesktop.Notifications";
/// The service's own choice of how long a notification stays.
constexpr gint SERVICE_DEFAULT_TIMEOUT = -1;
/// A notification that the service shows late is as much the game's as any, to route, replace or close; so its number
/// is waited for however long the service takes to say it.
constexpr gint NO_CALL_TIMEOUT = G_MAXINT;
constexpr gint CALL_TIMEOUT_MS = 10'000;
/// What one frame may handle.
constexpr int MOST_DISPATCHES = 64;
/// How long quitting waits for the numbers still to come, to close what they name: a click on it would lead nowhere.
constexpr std::chrono::milliseconds ANSWER_GRACE{2'000};
/// How long quitting waits for the service to hear that the notifications are void.
constexpr std::chrono::milliseconds QUIT_GRACE{500};

struct ObjectRelease {
    void operator()(gpointer object) const { g_object_unref(object); }
};
template <class T>
using Owned = std::unique_ptr<T, ObjectRelease>;

struct ErrorRelease {
    void operator()(GError* error) const { g_error_free(error); }
};
using Error = std::unique_ptr<GError, ErrorRelease>;

struct SourceRelease {
    void operator()(GSource* source) const {
        g_source_destroy(source);
        g_source_unref(source);
    }
};

/// Without the variable GLib would launch a bus of its own; only the usual socket will do instead.
std::string sessionBusAddress() {
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return address;
    if (const char* folder = std::getenv("XDG_RUNTIME_DIR"); folder && *folder) {
        const std::string socket = std::string(folder) + "/bus";
        std::error_code ignored;
        if (std::filesystem::exists(socket, ignored))
            return "unix:path=" + socket;
    }
    return {};
}

bool wasCancelled(const GError* error) {
    return g_error_matches(error, G_IO_ERROR, G_IO_ERROR_CANCELLED);
}

} // namespace

struct DesktopNotifications::Service {
    /// What is shown under one key.
    struct Slot {
        guint32 id = 0; ///< The service's number for it; 0 for none.
        bool sending = false;
        bool failed = false;              ///< The service did not show the latest, nor will.
        bool voidOnAnswer = false;        ///< Withdrawn while the service was still to say its number.
        guint32 closedUnanswered = 0;     ///< The number closed then, which a replacement keeps.
        std::optional<Notification> next; ///< Waits for the connection, or for the answer about the one before.
    };

    /// GLib's callbacks carry a plain pointer; the destructor waits for every call to return before this goes.
    struct NotifyCall {
        Service* service;
        std::string key;
    };

    Service(Options givenOptions, Clicked givenClicked)
        : options(std::move(givenOptions)), clicked(std::move(givenClicked)) {
        if (options.busAddress.empty())
            options.busAddress = sessionBusAddress();
    }

    ~Service() {
        if (connection) {
            // A click on a notification left behind would lead nowhere: each is closed, also those whose number is
            // still to come, as it comes.
            for (const guint subscription : subscriptions)
                g_dbus_connection_signal_unsubscribe(connection.get(), subscription);
            for (auto& [key, slot] : slots)
                withdraw(slot);
            if (unanswered > 0) {
                engine::log("The notification service has yet to answer for {} notification(s): each is closed as "
                            "its number comes",
                            unanswered);
                iterateFor(ANSWER_GRACE, [this] { return unanswered == 0; });
                if (unanswered > 0)
                    engine::log("{} notification(s) may yet show, which the game can no longer answer for", unanswered);
            }
            ++outstanding;
            g_dbus_connection_flush(connection.get(), nullptr, flushed, this);
        }
        g_cancellable_cancel(cancellable.get());
        iterateFor(QUIT_GRACE, [this] { return outstanding == 0; });
    }

    /// Sleeps between answers: a timer wakes the wait at the end, should nothing else come.
    static void iterateFor(std::chrono::milliseconds span, const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + span;
        const std::unique_ptr<GSource, SourceRelease> timer(g_timeout_source_new(static_cast<guint>(span.count())));
        g_source_set_callback(
            timer.get(), [](gpointer) { return gboolean{G_SOURCE_CONTINUE}; }, nullptr, nullptr);
        g_source_attach(timer.get(), nullptr);
        while (!done() && std::chrono::steady_clock::now() < deadline)
            g_main_context_iteration(nullptr, TRUE);
    }

    void show(const std::string& key, const Notification& notification) {
        if (unreachable)
            return;
        Slot& slot = slots[key];
        slot.next = notification;
        if (!connection)
            return connect();
        if (!slot.sending)
            send(key, slot);
    }

    void withdraw(Slot& slot) const {
        slot.next.reset();
        slot.failed = false;
        slot.voidOnAnswer = slot.sending;
        slot.closedUnanswered = slot.sending ? slot.id : 0;
        if (slot.id != 0)
            close(std::exchange(slot.id, 0));
    }

    void connect() {
        if (connecting)
            return;
        if (options.busAddress.empty())
            return giveUp("there is no session bus");
        connecting = true;
        ++outstanding;
        g_dbus_connection_new_for_address(
            options.busAddress.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, cancellable.get(), connected, this);
    }

    static void connected(GObject* /*source*/, GAsyncResult* result, gpointer data) {
        Service& service = *static_cast<Service*>(data);
        --service.outstanding;
        service.connecting = false;
        GError* failure = nullptr;
        GDBusConnection* connection = g_dbus_connection_new_for_address_finish(result, &failure);
        const Error error(failure);
        if (!connection)
            return wasCancelled(failure) ? void() : service.giveUp(failure->message);
        service.connection.reset(connection);
        service.subscribe("ActionInvoked", clickedOn);
        service.subscribe("NotificationClosed", closedBy);
        for (auto& [key, slot] : service.slots)
            if (slot.next)
                service.send(key, slot);
    }

    void subscribe(const char* signal, GDBusSignalCallback callback) {
        subscriptions.push_back(g_dbus_connection_signal_subscribe(connection.get(), nullptr, INTERFACE, signal, PATH,
                                                                   nullptr, G_DBUS_SIGNAL_FLAGS_NONE, callback, this,
                                                                   nullptr));
    }

    void send(const std::string& key, Slot& slot) {
        const Notification notification = *std::exchange(slot.next, std::nullopt);
        slot.sending = true;
        slot.failed = false;

        GVariantBuilder actions;
        g_variant_builder_init(&actions, G_VARIANT_TYPE("as"));
        // The default action is a click on the notification itself.
        g_variant_builder_add(&actions, "s", "default");
        g_variant_builder_add(&actions, "s", options.appName.c_str());
        GVariantBuilder hints;
        g_variant_builder_init(&hints, G_VARIANT_TYPE("a{sv}"));
        g_variant_builder_add(&hints, "{sv}", "desktop-entry", g_variant_new_string(options.desktopEntry.c_str()));
        if (notification.sound)
            g_variant_builder_add(&hints, "{sv}", "sound-name", g_variant_new_string("message-new-instant"));
        else
            g_variant_builder_add(&hints, "{sv}", "suppress-sound", g_variant_new_boolean(TRUE));

        ++outstanding;
        ++unanswered;
        g_dbus_connection_call(connection.get(), SERVICE, PATH, INTERFACE, "Notify",
                               g_variant_new("(susssasa{sv}i)", options.appName.c_str(), slot.id, options.icon.c_str(),
                                             notification.summary.c_str(), notification.body.c_str(), &actions, &hints,
                                             SERVICE_DEFAULT_TIMEOUT),
                               G_VARIANT_TYPE("(u)"), G_DBUS_CALL_FLAGS_NONE, NO_CALL_TIMEOUT, cancellable.get(),
                               notified, std::make_unique<NotifyCall>(NotifyCall{this, key}).release());
    }

    static void notified(GObject* /*source*/, GAsyncResult* result, gpointer data) {
        const std::unique_ptr<NotifyCall> call(static_cast<NotifyCall*>(data));
        Service& service = *call->service;
        --service.outstanding;
        --service.unanswered;
        GError* failure = nullptr;
        GVariant* reply = g_dbus_connection_call_finish(service.connection.get(), result, &failure);
        const Error error(failure);
        if (wasCancelled(failure))
            return;

        Slot& slot = service.slots[call->key];
        slot.sending = false;
        if (reply) {
            g_variant_get(reply, "(u)", &slot.id);
            g_variant_unref(reply);
        } else {
            service.complainOnce(failure->message);
            slot.failed = !slot.voidOnAnswer;
        }
        if (std::exchange(slot.voidOnAnswer, false)) {
            if (slot.id != 0 && slot.id != slot.closedUnanswered)
                service.close(slot.id);
            slot.id = 0;
        }
        slot.closedUnanswered = 0;
        if (slot.next)
            service.send(call->key, slot);
    }

    static void flushed(GObject* /*source*/, GAsyncResult* result, gpointer data) {
        Service& service = *static_cast<Service*>(data);
        --service.outstanding;
        g_dbus_connection_flush_finish(service.connection.get(), result, nullptr);
    }

    void close(guint32 id) const {
        g_dbus_connection_call(connection.get(), SERVICE, PATH, INTERFACE, "CloseNotification",
                               g_variant_new("(u)", id), nullptr, G_DBUS_CALL_FLAGS_NONE, CALL_TIMEOUT_MS, nullptr,
                               nullptr, nullptr);
    }

    std::optional<std::string> keyOf(guint32 id) const {
        for (const auto& [key, slot] : slots)
            if (slot.id == id && id != 0)
                return key;
        return std::nullopt;
    }

    static void clickedOn(GDBusConnection* /*connection*/, const gchar* /*sender*/, const gchar* /*path*/,
                          const gchar* /*interface*/, const gchar* /*signal*/, GVariant* parameters, gpointer data) {
        if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(us)")))
            return;
        Service& service = *static_cast<Service*>(data);
        guint32 id = 0;
        const gchar* action = nullptr;
        g_variant_get(parameters, "(u&s)", &id, &action);
        if (const std::optional<std::string> key = service.keyOf(id)) {
            service.slots[*key].id = 0; // The service closes a notification that was clicked.
            service.clicked(*key);
        }
    }

    static void closedBy(GDBusConnection* /*connection*/, const gchar* /*sender*/, const gchar* /*path*/,
                         const gchar* /*interface*/, const gchar* /*signal*/, GVariant* parameters, gpointer data) {
        if (!g_variant_is_of_type(parameters, G_VARIANT_TYPE("(uu)")))
            return;
        Service& service = *static_cast<Service*>(data);
        guint32 id = 0;
        guint32 reason = 0;
        g_variant_get(parameters, "(uu)", &id, &reason);
        if (const std::optional<std::string> key = service.keyOf(id))
            service.slots[*key].id = 0;
    }

    void complainOnce(std::string_view why) {
        if (!std::exchange(complained, true))
            engine::log("The desktop shows no notifications: {}", why);
    }

    void giveUp(std::string_view why) {
        unreachable = true;
        slots.clear();
        complainOnce(why);
    }

    Options options;
    Clicked clicked;
    Owned<GCancellable> cancellable{g_cancellable_new()};
    Owned<GDBusConnection> connection;
    std::vector<guint> subscriptions;
    std::map<std::string, Slot> slots;
    int outstanding = 0;
    /// The notifications whose number the service is still to say.
    int unanswered = 0;
    bool connecting = false;
    bool unreachable = false; ///< For good: there is no bus to reach.
    bool complained = false;
};

DesktopNotifications::DesktopNotifications(Options options, Clicked clicked)
    : service_(std::make_unique<Service>(std::move(options), std::move(clicked))) {}

DesktopNotifications::~DesktopNotifications() = default;

void DesktopNotifications::show(const std::string& key, const Notification& notification) {
    service_->show(key, notification);
}

void DesktopNotifications::withdraw(const std::string& key) {
    if (const auto slot = service_->slots.find(key); slot != service_->slots.end())
        service_->withdraw(slot->second);
}

DesktopNotifications::Delivery DesktopNotifications::delivery(const std::string& key) const {
    const auto slot = service_->slots.find(key);
    if (slot == service_->slots.end())
        return Delivery::Settled;
    if (slot->second.sending || slot->second.next)
        return Delivery::Waiting;
    return slot->second.failed ? Delivery::Failed : Delivery::Settled;
}

void DesktopNotifications::poll() {
    for (int dispatched = 0; dispatched < MOST_DISPATCHES && g_main_context_iteration(nullptr, FALSE); ++dispatched) {
    }
}

} // namespace bridge
