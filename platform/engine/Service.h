#pragma once

// Base of the objects of which a process has one at a time. The program, or a test, owns them as plain values; the
// game finds them through accessors such as `stage()` and `settings()`.

#include <stdexcept>

namespace engine {

template <class T>
class Service {
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& current() {
        if (!current_)
            throw std::logic_error("an engine service is used before it exists");
        return static_cast<T&>(*current_);
    }

protected:
    Service() {
        if (current_)
            throw std::logic_error("an engine service exists twice");
        current_ = this;
    }
    ~Service() { current_ = nullptr; }

private:
    static inline Service* current_ = nullptr;
};

} // namespace engine
