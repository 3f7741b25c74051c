#pragma once

// Plays the desktop's notification service on a bus: it keeps what it is asked to show and clicks when told to. It
// answers on GLib's main context, which its user turns.

#include <gio/gio.h>

#include <functional>
#include <string>
#include <vector>

namespace support {

class ScriptedNotificationService {
public:
    struct Shown {
        guint32 id;
        guint32 replaces;
        std::string appName, icon, summary, body;
        bool sound;
        bool silent;
    };

    explicit ScriptedNotificationService(const std::string& busAddress);
    ~ScriptedNotificationService();
    ScriptedNotificationService(const ScriptedNotificationService&) = delete;
    ScriptedNotificationService& operator=(const ScriptedNotificationService&) = delete;

    /// As the player's click on the notification.
    void click(guint32 id) const;
    /// Any signal of the service's interface, such as one whose arguments are not what it should carry.
    void signal(const char* name, GVariant* arguments) const;

    /// Answers what it was asked to show and held back, in order.
    void answerHeld();
    /// Answers it with an error instead, as a service that failed to show it.
    void failHeld();

    std::vector<Shown> shown;
    std::vector<guint32> closed;
    /// While set, a request to show gets no answer until `answerHeld`, as from a service that is slow to answer.
    bool holdAnswers = false;
    /// The requests to show not yet answered, with the number that each will be told.
    std::vector<std::pair<GDBusMethodInvocation*, guint32>> held;
    /// Told of each notification as it is shown, and of each number asked to be closed.
    std::function<void(const Shown&)> onShow;
    std::function<void(guint32 id)> onClose;

private:
    static void called(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data);

    GDBusConnection* connection_ = nullptr;
    guint registration_ = 0;
    guint32 lastId_ = 0;
};

} // namespace support
