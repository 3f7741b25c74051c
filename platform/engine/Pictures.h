#pragma once

// The cache of picture files and of the frames of sprite sheets.

#include "engine/Service.h"

#include <set>
#include <string>
#include <string_view>

namespace engine {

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
};

inline Pictures& pictures() {
    return Pictures::current();
}

} // namespace engine
