#pragma once

// The cache of picture files and of the frames of sprite sheets.

#include "engine/Service.h"

#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace engine {

class BitmapCache;
class Picture;

class Pictures : public Service<Pictures> {
public:
    Pictures();
    ~Pictures();

    /// Makes the sheet's frames known by their names; a later sheet wins a shared name.
    void loadSheet(std::string_view file);
    bool hasFrame(std::string_view name) const;
    /// Frees every picture that no node is using.
    void dropUnused();
    /// Every name that was asked for and not found.
    const std::set<std::string>& missing() const;

    /// A frame of a loaded sheet, else a picture file. Null, with a log line, when there is neither.
    std::shared_ptr<const Picture> find(std::string_view name);
    BitmapCache& bitmaps();

private:
    struct Library;
    std::unique_ptr<Library> library_;
};

inline Pictures& pictures() {
    return Pictures::current();
}

} // namespace engine
