#pragma once

// Shared ownership of nodes and records: an intrusive count, a strong handle and two kinds of weak one.
// Main thread only.

#include <concepts>
#include <cstddef>
#include <memory>
#include <utility>

namespace engine {

/// Tells whether the owner of a callback is still there to be called.
class Lifetime {
public:
    /// One that has already ended.
    Lifetime() = default;
    /// For a callback that touches no object.
    static Lifetime forever();

    bool isAlive() const { return !token_.expired(); }

private:
    friend class RefCounted;
    explicit Lifetime(const std::shared_ptr<const bool>& token) : token_(token) {}

    std::weak_ptr<const bool> token_;
};

/// Base of everything held by `Ref`. Make instances with `make`.
class RefCounted {
public:
    RefCounted() = default;
    /// A copy is a new object, with holders of its own.
    RefCounted(const RefCounted&) {}
    RefCounted& operator=(const RefCounted&) { return *this; }
    virtual ~RefCounted() = default;

    Lifetime lifetime() const;

protected:
    /// Ends every lifetime handed out so far, ahead of destruction.
    void endLifetime() { token_.reset(); }

private:
    template <class T>
    friend class Ref;
    void addHolder() const { ++holders_; }
    void dropHolder() const;

    mutable int holders_ = 0;
    mutable std::shared_ptr<const bool> token_;
};

/// Keeps a `RefCounted` alive. The count is in the object, so a plain reference converts to a new holder.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : object_(object) {
        if (object_)
            object_->addHolder();
    }
    template <class U>
    requires std::convertible_to<U*, T*> Ref(U& object) : Ref(static_cast<T*>(&object)) {}
    template <class U>
    requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}
    Ref(const Ref& other) : Ref(other.object_) {}
    Ref(Ref&& other) noexcept : object_(std::exchange(other.object_, nullptr)) {}
    ~Ref() {
        if (object_)
            object_->dropHolder();
    }

    Ref& operator=(Ref other) noexcept {
        std::swap(object_, other.object_);
        return *this;
    }

    T* get() const { return object_; }
    T* operator->() const { return object_; }
    T& operator*() const { return *object_; }
    explicit operator bool() const { return object_ != nullptr; }

    bool operator==(const Ref&) const = default;

private:
    T* object_ = nullptr;
};

template <class T, class... Args>
Ref<T> make(Args&&... args) {
    return Ref<T>(new T(std::forward<Args>(args)...));
}

/// Points at a `RefCounted` without keeping it alive.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(T& object) : object_(&object), lifetime_(object.lifetime()) {}

    /// Null once the object's lifetime has ended.
    T* get() const { return lifetime_.isAlive() ? object_ : nullptr; }

private:
    T* object_ = nullptr;
    Lifetime lifetime_;
};

} // namespace engine
