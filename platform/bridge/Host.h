#pragma once

// The platform's end of the bridge. It answers through `Bridge::reply`, at once or later, on the main thread.

#include "engine/Value.h"

namespace bridge {

class Host {
public:
    virtual ~Host() = default;

    virtual void receive(const std::string& name, const engine::Value& value) = 0;
};

} // namespace bridge
