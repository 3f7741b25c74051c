#include "engine/Ref.h"

namespace engine {

Lifetime Lifetime::forever() {
    static const auto TOKEN = std::make_shared<const bool>();
    return Lifetime(TOKEN);
}

Lifetime RefCounted::lifetime() const {
    if (!token_)
        token_ = std::make_shared<const bool>();
    return Lifetime(token_);
}

void RefCounted::dropHolder() const {
    if (--holders_ > 0)
        return;
    // Nothing may reach the object through a weak handle while its destructors run.
    token_.reset();
    delete this;
}

} // namespace engine
