#pragma once

// The key-value store that survives restarts: "settings.db" in the data folder. A write that has reached the disk
// outlasts the process, however it ends. When the disk fails, the store goes on from memory, says so to whoever
// listens, and the next write that succeeds saves everything it holds.

#include "engine/Service.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace engine {

class Settings : public Service<Settings> {
public:
    /// The file can be neither opened nor made, nor set aside.
    struct CannotOpen : std::runtime_error {
        CannotOpen(std::string path, std::string reason);

        std::string path;
        std::string reason;
    };

    /// A damaged file is set aside and the store starts empty, and so it does in memory alone when the disk has no room
    /// for a new file. Throws `CannotOpen` when the file cannot be opened at all.
    explicit Settings(const std::string& folder);
    /// Tries once more to save what the disk refused.
    ~Settings();

    const std::string& path() const { return path_; }
    /// Where a damaged file found at the start was set aside; empty when none was.
    const std::string& damagedCopy() const { return damagedCopy_; }
    /// The last write failed, or the file could not be made: some of what is in memory may not be on the disk.
    bool failing() const { return failing_; }
    /// What the system gave as the reason when the store began to fail.
    const std::string& failure() const { return failure_; }
    /// Told why, when a write fails after the last one succeeded; it may read the store, but not write to it.
    void onFailure(std::function<void(const std::string& reason)> listener) { listener_ = std::move(listener); }

    std::optional<std::string> get(const std::string& key) const;
    void set(const std::string& key, const std::string& value);
    /// Deletes the file and forgets everything; the store is then empty and usable.
    void wipe();

private:
    struct Store;

    void open();
    /// Everything in memory, in one transaction.
    void saveAll();
    void fail(const std::string& reason);

    std::string path_;
    std::string damagedCopy_;
    std::string failure_;
    std::function<void(const std::string& reason)> listener_;
    std::unique_ptr<Store> store_;
    std::map<std::string, std::string> values_;
    /// The last write failed, and the player has been told. The next one catches up with all that is in memory.
    bool failing_ = false;
};

inline Settings& settings() {
    return Settings::current();
}

} // namespace engine
