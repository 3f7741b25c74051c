#pragma once

// Ties the callbacks that a screen installs in the real-time listener to that screen's life. The screen keeps a
// `Suscripcion` as a member and installs through it:
//
//     suscripcion_.poner(listener.onAbandonado, [this] { avisarAbandono(); });
//     suscripcion_.poner(listener.listenerPartidas, {.onNoRandom = [this] { crearSala(); }});
//
// When the screen goes, those that are still its own read as empty. Those that a newer screen has replaced stay.

#include <functional>
#include <memory>
#include <optional>
#include <type_traits>

namespace kwizendor {

/// A place in the listener that holds whatever was installed last.
template <class T>
class Ranura {
public:
    /// Installs something that refers to no screen, and so stays until it is replaced.
    Ranura& operator=(T valor) {
        valor_ = std::move(valor);
        dueno_.reset();
        return *this;
    }

    /// A copy, so that a callback may replace itself while it runs.
    T actual() const { return dueno_ && dueno_->expired() ? T{} : valor_; }

private:
    friend class Suscripcion;

    T valor_;
    std::optional<std::weak_ptr<const bool>> dueno_;
};

template <class... Args>
using Aviso = Ranura<std::function<void(Args...)>>;

/// Calls the callback unless it is empty.
template <class... Params, class... Args>
void avisar(const std::function<void(Params...)>& callback, const Args&... args) {
    if (callback)
        callback(args...);
}

template <class... Params, class... Args>
void avisar(const Aviso<Params...>& aviso, const Args&... args) {
    avisar(aviso.actual(), args...);
}

class Suscripcion {
public:
    Suscripcion() = default;
    Suscripcion(const Suscripcion&) = delete;
    Suscripcion& operator=(const Suscripcion&) = delete;

    template <class T>
    void poner(Ranura<T>& ranura, std::type_identity_t<T> valor) const {
        ranura.valor_ = std::move(valor);
        ranura.dueno_ = viva_;
    }

private:
    std::shared_ptr<const bool> viva_ = std::make_shared<const bool>(true);
};

} // namespace kwizendor
