#pragma once

// Memory that the relay may keep, counted as what it keeps (entries and the bytes of their texts), not as what
// arrived on the wire: a map of many small entries costs far more than its bytes.

#include "rooms/wire/Types.h"

#include <cstddef>
#include <set>

namespace server::relay {

class Budget {
public:
    explicit Budget(std::size_t limit) : limit_(limit) {}
    Budget(const Budget&) = delete;
    Budget& operator=(const Budget&) = delete;

    /// Whether there was room for that many bytes more, which are then counted.
    bool take(std::size_t bytes) {
        if (bytes > limit_ - used_)
            return false;
        used_ += bytes;
        return true;
    }
    bool hasRoomFor(std::size_t bytes) const { return bytes <= limit_ - used_; }
    void give(std::size_t bytes) { used_ -= bytes; }
    std::size_t used() const { return used_; }

private:
    const std::size_t limit_;
    std::size_t used_ = 0;
};

/// The bytes of a node of a map or a set, besides what it holds.
constexpr std::size_t NODE_SIZE = 32;

inline std::size_t keptSize(const std::string& text) {
    return sizeof(std::string) + text.size();
}

inline std::size_t keptSize(const rooms::Value& value) {
    const auto* text = std::get_if<std::string>(&value);
    return sizeof(rooms::Value) + (text ? text->size() : 0);
}

inline std::size_t keptSize(std::int32_t) {
    return sizeof(std::int32_t);
}

template <class Key>
std::size_t keptSize(const std::map<Key, rooms::Value>& values) {
    std::size_t size = 0;
    for (const auto& [key, value] : values)
        size += NODE_SIZE + keptSize(key) + keptSize(value);
    return size;
}

inline std::size_t keptSize(const std::set<std::string>& texts) {
    std::size_t size = 0;
    for (const std::string& text : texts)
        size += NODE_SIZE + keptSize(text);
    return size;
}

} // namespace server::relay
