/*
 * Resolves asset names to full paths and reads and replaces whole files. The constructor makes
 * both folders absolute and makes sure the data folder can be written to, so a bad folder shows at
 * startup. Lookups go through the search folders first, and writes go through a temporary draft.
 */
#include "engine/Files.h"

#include "engine/Log.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

std::string withSlash(const std::string& folder) {
    // Joining an empty name adds the separator only where it is missing: "/data" and "/data/" both
    // give "/data/".
    return fs::absolute(folder) / "";
}

bool writeToDisk(int descriptor, std::string_view content) {
    while (!content.empty()) {
        // One call may take only part of the content, so the loop goes on with the rest.
        const ssize_t written = ::write(descriptor, content.data(), content.size());
        if (written < 0)
            return false;
        content.remove_prefix(static_cast<std::size_t>(written));
    }
    return ::fsync(descriptor) == 0;
}

} // namespace

Files::Files(const std::string& assetsFolder, const std::string& dataFolder)
    : assetsFolder_(withSlash(assetsFolder)), dataFolder_(withSlash(dataFolder)) {
    std::error_code error;
    // True only when a folder was created, so one that already existed keeps its permissions.
    if (fs::create_directories(dataFolder_, error))
        fs::permissions(dataFolder_, fs::perms::owner_all, error);
    if (error || ::access(dataFolder_.c_str(), W_OK | X_OK) != 0)
        throw std::runtime_error(fmt::format("cannot write to the data folder {}", dataFolder));
}

std::optional<std::string> Files::locateAssets() {
    std::error_code error;
    // For /opt/game/bin/play, this tries /opt/game/bin/assets, then the share folder under
    // /opt/game.
    const fs::path home = fs::read_symlink("/proc/self/exe", error).parent_path();
    for (const fs::path& folder : {home / "assets", home.parent_path() / "share/kwizendor/assets"})
        if (fs::is_directory(folder, error))
            return folder;
    return std::nullopt;
}

std::optional<std::string> Files::find(std::string_view name) const {
    // Appending a full path replaces what came before it.
    const fs::path root = assetsFolder_;
    for (const std::string& folder : searchFolders_)
        if (const fs::path path = root / folder / name; exists(path))
            return path;
    if (const fs::path path = root / name; exists(path))
        return path;
    return std::nullopt;
}

bool Files::exists(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

std::optional<std::string> Files::read(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error)
        return std::nullopt;
    std::string content(size, '\0');
    // A file that has become shorter since its size was taken fails here, so no partial content is
    // returned.
    if (!std::ifstream(path, std::ios::binary).read(content.data(), std::ssize(content)))
        return std::nullopt;
    return content;
}

bool Files::write(const std::string& path, std::string_view content) {
    // The draft lies beside the target, because a rename replaces a file in one step only within
    // one file system.
    std::string draft = path + ".XXXXXX";
    if (const int descriptor = ::mkstemp(draft.data()); descriptor >= 0) {
        const bool written = writeToDisk(descriptor, content);
        // `close` comes first so that the descriptor is released even when writing failed. The
        // content is synced before the rename, so the final name never refers to a half-written
        // draft.
        if (::close(descriptor) == 0 && written && std::rename(draft.c_str(), path.c_str()) == 0)
            return true;
        ::unlink(draft.c_str());
    }
    log("Cannot write {}", path);
    return false;
}

} // namespace engine
