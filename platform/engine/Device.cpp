/*
 * Works out the player's locale from the environment and hands addresses to the desktop's opener.
 * `openUrl` checks the scheme before it calls the opener given at construction, which by default
 * starts a separate program and does not wait for it.
 */
#include "engine/Device.h"

#include "engine/Log.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <thread>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, Language>, 7> LANGUAGES{{
    {"", Language::English},
    {"C", Language::English},
    {"POSIX", Language::English},
    {"en", Language::English},
    {"es", Language::Spanish},
    {"de", Language::German},
    {"fr", Language::French},
}};

constexpr std::array<std::string_view, 3> OPENABLE_SCHEMES{"https://", "http://", "mailto:"};

} // namespace

Locale Locale::parse(std::string_view name) {
    // "es_MX.UTF-8" is cut to "es_MX", then split into Spanish and "MX". "C.UTF-8" gives English
    // and no country, and "it_IT" gives `Other` with "IT".
    name = name.substr(0, name.find_first_of(".@"));
    const std::size_t separator = name.find_first_of("_-");

    Locale locale{Language::Other, {}};
    for (const auto& [code, language] : LANGUAGES)
        if (code == name.substr(0, separator))
            locale.language = language;
    if (separator != std::string_view::npos)
        for (const char letter : name.substr(separator + 1))
            locale.country += static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    return locale;
}

Locale Locale::fromEnvironment() {
    // A variable that is set but empty counts as unset, and the next one is tried.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* name = std::getenv(variable); name && *name)
            return parse(name);
    return {};
}

bool Device::openUrl(const std::string& url) const {
    const bool opened =
        std::ranges::any_of(OPENABLE_SCHEMES, [&](auto scheme) { return url.starts_with(scheme); }) && opener_(url);
    if (!opened)
        log("Cannot open {}", url);
    return opened;
}

bool Device::openOnDesktop(const std::string& url) {
    // Copies, because the argument array needs pointers to writable characters. No shell is
    // involved, so the address arrives as one argument.
    std::string program = "xdg-open";
    std::string address = url;
    const std::array<char*, 3> arguments{program.data(), address.data(), nullptr};

    // The browser may outlive the game, and must not keep its sockets or the lock on its profile.
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    pid_t child = 0;
    const int error = posix_spawnp(&child, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0)
        return false;

    // Collects the exit status so that the child does not remain a zombie, without holding up the
    // caller. True means only that the program started.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

} // namespace engine
