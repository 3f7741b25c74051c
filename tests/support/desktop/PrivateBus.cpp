/*
 * Runs a dbus-daemon as a child process, configured by a file that it writes into the test's
 * folder. The constructor finds the program, writes the file, starts the daemon and reads its
 * address from the daemon's output; the destructor kills the process and waits for it. The socket
 * also lies in that folder, so the folder must outlive the bus.
 */
#include "support/desktop/PrivateBus.h"

#include <sys/prctl.h>

#include <csignal>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace support {

PrivateBus::PrivateBus(const TempFolder& folder) {
    const std::unique_ptr<gchar, decltype(&g_free)> daemon(g_find_program_in_path("dbus-daemon"), &g_free);
    if (!daemon)
        throw std::runtime_error("dbus-daemon is not installed (tools/packages.txt lists it)");
    const std::string config = folder.file("bus.conf");
    // The unnamed stream closes at the end of this statement, so the file is complete on disk
    // before the daemon reads it.
    std::ofstream(config) << "<busconfig><type>session</type><listen>unix:dir=" << folder.path()
                          << "</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                             "<allow send_destination=\"*\" eavesdrop=\"true\"/><allow eavesdrop=\"true\"/>"
                             "<allow own=\"*\"/></policy></busconfig>";
    GError* error = nullptr;
    GSubprocessLauncher* launcher = g_subprocess_launcher_new(
        static_cast<GSubprocessFlags>(G_SUBPROCESS_FLAGS_STDOUT_PIPE | G_SUBPROCESS_FLAGS_STDERR_SILENCE));
    // A test killed outright takes its bus with it.
    g_subprocess_launcher_set_child_setup(
        launcher, [](gpointer) { prctl(PR_SET_PDEATHSIG, SIGKILL); }, nullptr, nullptr);
    // With --nofork the daemon stays the direct child, which is the process that the kill at
    // destruction reaches.
    process_ = g_subprocess_launcher_spawn(launcher, &error, daemon.get(), "--nofork", "--print-address",
                                           ("--config-file=" + config).c_str(), nullptr);
    g_object_unref(launcher);
    if (!process_) {
        const std::string why = error->message;
        g_error_free(error);
        throw std::runtime_error("dbus-daemon did not start: " + why);
    }
    GDataInputStream* lines = g_data_input_stream_new(g_subprocess_get_stdout_pipe(process_));
    // Blocks until the daemon prints its address or closes its output. A daemon that exits early
    // therefore gives null here, not an endless wait.
    gchar* line = g_data_input_stream_read_line(lines, nullptr, nullptr, nullptr);
    g_object_unref(lines);
    if (!line)
        throw std::runtime_error("dbus-daemon gave no address");
    address_ = line;
    g_free(line);
}

PrivateBus::~PrivateBus() {
    g_subprocess_force_exit(process_);
    // Returns once the process has ended, so nothing uses the folder's socket when the caller goes
    // on to remove the folder.
    g_subprocess_wait(process_, nullptr, nullptr);
    g_object_unref(process_);
}

} // namespace support
