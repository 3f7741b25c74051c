#pragma once

// The key-value store that survives restarts: "settings.db" in the data folder. A write that has
// returned outlasts the process, however it ends. When the disk fails, the player is told and the game goes on from
// memory.

#include "engine/Service.h"

#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class Settings : public Service<Settings> {
public:
    /// A damaged file is set aside and the store starts empty. Throws when the file cannot be opened at all.
    explicit Settings(const std::string& folder);
    ~Settings();

    std::optional<std::string> get(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    /// Deletes the file and forgets everything; the store is then empty and usable.
    void wipe();

private:
    struct Store;

    void open();

    std::string path_;
    std::unique_ptr<Store> store_;
    std::map<std::string, std::string> values_;
    /// The last write failed, and the player has been told. The next one catches up with all that is in memory.
    bool failing_ = false;
};

inline Settings& settings() {
    return Settings::current();
}

} // namespace engine
