#pragma once

// What the game asks of the machine: the player's language and country, and a browser.

#include "engine/Service.h"

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class Language { English, Spanish, German, French, Other };

struct Locale {
    Language language = Language::English;
    /// Upper case, such as "ES"; empty when unknown.
    std::string country;

    /// From a name such as "es_MX.UTF-8". "C", "POSIX" and the empty name are English.
    static Locale parse(std::string_view name);
    /// From the first of LC_ALL, LC_MESSAGES and LANG that is set.
    static Locale fromEnvironment();

    bool operator==(const Locale&) const = default;
};

class Device : public Service<Device> {
public:
    using UrlOpener = std::function<bool(const std::string& url)>;

    explicit Device(Locale locale = Locale::fromEnvironment(), UrlOpener opener = openOnDesktop)
        : locale_(std::move(locale)), opener_(std::move(opener)) {}

    Language language() const { return locale_.language; }
    const std::string& country() const { return locale_.country; }
    /// Opens a web or mail address, and refuses any other. False when nothing was started.
    bool openUrl(const std::string& url) const;

private:
    static bool openOnDesktop(const std::string& url);

    Locale locale_;
    UrlOpener opener_;
};

inline Device& device() {
    return Device::current();
}

} // namespace engine
