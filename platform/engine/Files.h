#pragma once

// Where the game's files are: assets are found by name through search folders, and its own data has one folder.

#include "engine/Service.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files : public Service<Files> {
public:
    /// Creates the data folder, for its owner only, when it is missing. Throws when it cannot be written to.
    Files(const std::string& assetsFolder, const std::string& dataFolder);

    /// "assets" beside the executable, or else "../share/kwizendor/assets" from there.
    static std::optional<std::string> locateAssets();

    /// Both end with a slash.
    const std::string& assetsFolder() const { return assetsFolder_; }
    const std::string& writableFolder() const { return dataFolder_; }

    /// Folders within the assets, searched in this order and before the assets folder itself.
    void setSearchFolders(std::vector<std::string> folders) { searchFolders_ = std::move(folders); }
    /// The full path of an asset. A name that is a full path already is only checked.
    std::optional<std::string> find(std::string_view name) const;

    // These take full paths.

    static bool exists(const std::string& path);
    static std::optional<std::string> read(const std::string& path);
    /// Killed at any moment, the file holds its old or its new content. False, with a log line, on failure.
    static bool write(const std::string& path, std::string_view content);

private:
    std::string assetsFolder_;
    std::string dataFolder_;
    std::vector<std::string> searchFolders_;
};

inline Files& files() {
    return Files::current();
}

} // namespace engine
