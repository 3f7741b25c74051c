#pragma once

// A fresh folder for one test, removed with all that it holds.

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace support {

class TempFolder {
public:
    TempFolder() : path_(std::filesystem::temp_directory_path() / "kwizendor-XXXXXX") {
        if (!mkdtemp(path_.data()))
            throw std::runtime_error("cannot create " + path_);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    /// Without a trailing slash.
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

} // namespace support
