/*
 * Resolves names to shared pictures, looking first among those already opened, then among sheet
 * frames, then among files. `loadSheet` fills the table of frames, and `find` makes a `Picture`
 * from a frame or file at the first request and keeps it. The cache holds one reference to each
 * opened picture, by which `dropUnused` tells whether anyone else still holds it.
 */
#include "engine/Pictures.h"

#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/backend/BitmapCache.h"
#include "engine/backend/Codec.h"
#include "engine/backend/Picture.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// `std::less<>` allows a search by `string_view` without building a string.
template <class T>
using ByName = std::map<std::string, T, std::less<>>;

// The copy mirrors the folders below the assets: `ui/a.png` has its twin at `2x/ui/a.png`. The
// result is empty when the file lies outside the assets or has no twin.
std::string denseCopyOf(const std::string& path) {
    const std::string& assets = files().assetsFolder();
    const std::string dense = path.starts_with(assets) ? assets + "2x/" + path.substr(assets.size()) : "";
    return Files::exists(dense) ? dense : "";
}

// Null when the file is not found or its content yields no size; unreadable content counts as
// empty.
std::shared_ptr<const Picture> openFile(std::string_view name) {
    const auto path = files().find(name);
    const auto size = path ? encodedSize(Files::read(*path).value_or("")) : std::nullopt;
    return size ? std::make_shared<const Picture>(*path, denseCopyOf(*path), *size) : nullptr;
}

Picture::Frame readFrame(std::shared_ptr<const Picture> sheet, const Value& entry) {
    // Clamped so that broken sheet entries cannot give negative or huge sides.
    const auto number = [&](std::string_view key) { return std::clamp(entry[key].asInt(), 0, Bitmap::MAX_SIDE); };
    // The untrimmed area is relative to the trimmed one, hence the minus signs: with 4 pixels cut
    // off at the left, the full picture starts at -4.
    return {std::move(sheet),
            {number("x"), number("y"), {number("width"), number("height")}},
            {-number("left"), -number("top"), {number("fullWidth"), number("fullHeight")}}};
}

} // namespace

struct Pictures::Library {
    ByName<Picture::Frame> frames;
    /// Frames and files that have been asked for.
    ByName<std::shared_ptr<const Picture>> opened;
    std::set<std::string> missing;
    BitmapCache bitmaps;

    void noteMissing(std::string_view name) {
        log("The picture {} is missing", name);
        missing.emplace(name);
    }
};

Pictures::Pictures() : library_(std::make_unique<Library>()) {}

Pictures::~Pictures() = default;

void Pictures::loadSheet(std::string_view file) {
    const auto path = files().find(file);
    // An unfound sheet becomes an empty map and so has no texture, which is why `path` can be
    // dereferenced further down.
    const Value sheet = path ? readPropertyList(*path) : ValueMap();
    const std::string texture = sheet["texture"].asText();
    if (texture.empty()) {
        library_->noteMissing(file);
        return;
    }
    // The texture is named relative to the sheet's folder: `a/b.plist` with `c.png` asks for
    // `a/c.png`.
    const auto picture = find(path->substr(0, path->rfind('/') + 1) + texture);
    if (!picture)
        return;

    for (const auto& [name, entry] : sheet["frames"].asMap()) {
        const Picture::Frame frame = readFrame(picture, entry);
        // A new or changed frame drops what was opened under its name, even a plain file, so that
        // the next `find` builds it from the frame. An unchanged one keeps its shared picture.
        // Nodes that hold the old picture keep it.
        if (!frame.untrimmed.size.isEmpty() && std::exchange(library_->frames[name], frame) != frame)
            library_->opened.erase(name);
    }
}

bool Pictures::hasFrame(std::string_view name) const {
    return library_->frames.contains(name);
}

std::shared_ptr<const Picture> Pictures::find(std::string_view name) {
    if (const auto opened = library_->opened.find(name); opened != library_->opened.end())
        return opened->second;

    const auto frame = library_->frames.find(name);
    auto picture = frame != library_->frames.end() ? std::make_shared<const Picture>(frame->second) : openFile(name);
    if (picture)
        library_->opened.emplace(name, picture);
    else
        library_->noteMissing(name);
    return picture;
}

void Pictures::dropUnused() {
    // A count of 1 means that the cache is the only holder. A sheet's texture stays, because its
    // frames hold it.
    std::erase_if(library_->opened, [](const auto& entry) { return entry.second.use_count() == 1; });
    library_->bitmaps.dropOrphans();
}

const std::set<std::string>& Pictures::missing() const {
    return library_->missing;
}

BitmapCache& Pictures::bitmaps() {
    return library_->bitmaps;
}

} // namespace engine
