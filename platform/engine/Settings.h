#pragma once

// The key-value store that survives restarts: "settings.db" in the data folder. Every write is durable on return.

#include "engine/Service.h"

#include <optional>
#include <string>

namespace engine {

class Settings : public Service<Settings> {
public:
    explicit Settings(const std::string& folder);
    ~Settings();

    std::optional<std::string> get(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    /// Deletes the file and forgets everything; the store is then empty and usable.
    void wipe();
};

inline Settings& settings() {
    return Settings::current();
}

} // namespace engine
