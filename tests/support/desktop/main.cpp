// A notification service on a bus of its own, for a test that drives the real game. It prints "bus ADDRESS" first,
// then "shown ID<tab>SUMMARY<tab>BODY" for each notification and "closed ID" for each that it is asked to close. On
// its input, "click ID" clicks one, "hold" keeps back the answers to what it is asked to show until "answer", and the
// end of the input ends it, as do SIGTERM, SIGINT and SIGHUP, each taking the bus and its folder along.

#include "support/desktop/PrivateBus.h"
#include "support/desktop/ScriptedNotificationService.h"

#include <glib-unix.h>

#include <csignal>
#include <cstdio>
#include <iostream>
#include <memory>
#include <string_view>

namespace {

gboolean readCommand(GIOChannel* input, GIOCondition /*condition*/, gpointer data) {
    const auto& [service, loop] = *static_cast<std::pair<support::ScriptedNotificationService*, GMainLoop*>*>(data);
    gchar* line = nullptr;
    if (g_io_channel_read_line(input, &line, nullptr, nullptr, nullptr) != G_IO_STATUS_NORMAL) {
        g_main_loop_quit(loop);
        return FALSE;
    }
    const std::unique_ptr<gchar, decltype(&g_free)> owned(line, &g_free);
    if (guint32 id = 0; std::sscanf(line, "click %u", &id) == 1)
        service->click(id);
    if (std::string_view(line) == "hold\n")
        service->holdAnswers = true;
    if (std::string_view(line) == "answer\n") {
        service->holdAnswers = false;
        service->answerHeld();
    }
    return TRUE;
}

} // namespace

int main() {
    try {
        const support::TempFolder folder;
        const support::PrivateBus bus(folder);
        support::ScriptedNotificationService service(bus.address());
        service.onShow = [](const support::ScriptedNotificationService::Shown& shown) {
            std::cout << "shown " << shown.id << '\t' << shown.summary << '\t' << shown.body << std::endl;
        };
        service.onClose = [](guint32 id) { std::cout << "closed " << id << std::endl; };
        std::cout << "bus " << bus.address() << std::endl;

        GMainLoop* loop = g_main_loop_new(nullptr, FALSE);
        std::pair<support::ScriptedNotificationService*, GMainLoop*> state{&service, loop};
        GIOChannel* input = g_io_channel_unix_new(0);
        g_io_add_watch(input, static_cast<GIOCondition>(G_IO_IN | G_IO_HUP), readCommand, &state);
        for (const int stop : {SIGTERM, SIGINT, SIGHUP})
            g_unix_signal_add(stop, G_SOURCE_FUNC(+[](gpointer running) {
                                  g_main_loop_quit(static_cast<GMainLoop*>(running));
                                  return G_SOURCE_CONTINUE;
                              }),
                              loop);
        g_main_loop_run(loop);
        g_io_channel_unref(input);
        g_main_loop_unref(loop);
        return 0;
    } catch (const std::exception& error) {
        std::cerr << "kwizendor-test-notifications: " << error.what() << '\n';
        return 1;
    }
}
