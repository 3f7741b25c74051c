#include "bridge/Bridge.h"

#include "engine/Log.h"

namespace bridge {

void Bridge::send(const std::string& name, const engine::Value& value) {
    engine::log("Bridge message: {}", name);
    host_.receive(name, value);
}

void Bridge::listen(std::string_view group, std::string_view replyName, engine::Node& target, Callback callback) {
    std::erase_if(listeners_, [&](const auto& listener) {
        return !listener->target.get() || (listener->group == group && listener->replyName == replyName);
    });
    listeners_.push_back(
        std::make_shared<Listener>(Listener{std::string(group), std::string(replyName), target, std::move(callback)}));
}

void Bridge::forget(std::string_view group) {
    std::erase_if(listeners_, [group](const auto& listener) { return listener->group == group; });
}

void Bridge::reply(std::string_view name, const engine::Value& value) {
    engine::log("Bridge reply: {}", name);
    for (const auto& listener : listeners_) {
        engine::Node* target = listener->target.get();
        if (!target || listener->replyName != name)
            continue;
        target->after({}, [registered = std::weak_ptr(listener), value] {
            if (const auto held = registered.lock())
                held->callback(value);
        });
    }
}

} // namespace bridge
