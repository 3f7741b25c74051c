#include "engine/Http.h"
#include "net/HacerPeticion.h"
#include "ui/Alertas.h"

#include <algorithm>

namespace kwizendor {
namespace {

/// The longest that a player waits under the overlay for one request, resends included. Attempts keep their whole
/// time-outs, so a resend goes out only while one more attempt still fits: a server that never answers gets two, and
/// attempts that fail at once still get the whole count.
constexpr engine::Seconds ESPERA_MAXIMA{90};

/// One request, from its first post to its last answer. The HTTP client's queue keeps it alive.
class EnvioEnCurso : public engine::RefCounted {
public:
    EnvioEnCurso(Alertas& pantalla, std::string texto, Alertas::Lector leer, Envio envio)
        : pantalla_(pantalla), texto_(std::move(texto)), leer_(std::move(leer)), envio_(std::move(envio)) {}

    void empezar() {
        desde_ = engine::clock().now();
        if (envio_.cargando != Cargando::No)
            pantalla_.get()->mostrarCargando();
        if (!envio_.guardarEn.empty())
            BDLocal::setStringForKey(envio_.guardarEn, texto_);
        enviar();
    }

private:
    void enviar() {
        // Not bound to the screen's lifetime, because a stored text must be cleared whoever is in front by then.
        HacerPeticion::peticion(
            texto_, {engine::Lifetime::forever(), [yo = Ref<EnvioEnCurso>(this)](const auto& r) { yo->recibir(r); }});
    }

    void recibir(const engine::HttpResponse& respuesta) {
        const Ref<Alertas> pantalla = pantalla_.get();
        // An answer that nobody awaits stays unread: after a logout it would bring a token back.
        if (!pantalla && !sigueGuardado())
            return;
        if (pantalla && envio_.alLlegar && !envio_.alLlegar())
            return;

        Accion entregar;
        try {
            entregar = leer_(respuesta);
        } catch (const ErrorPeticion& error) {
            if (pantalla)
                fallar(*pantalla, error);
            return;
        }

        if (sigueGuardado())
            BDLocal::setStringForKey(envio_.guardarEn, "");
        if (pantalla) {
            quitarCargando(*pantalla);
            entregar();
        }
    }

    void fallar(Alertas& pantalla, const ErrorPeticion& error) {
        int& hechos = envio_.contador ? *envio_.contador : reenviosHechos_;
        if (hechos < envio_.reenvios && !esDefinitivo(error) && quedaTiempo()) {
            ++hechos;
            if (envio_.alReenviar)
                envio_.alReenviar(error);
            if (envio_.tomarReenvio && envio_.tomarReenvio())
                return;
            if (envio_.reenviarLoGuardado) {
                quitarCargando(pantalla);
                if (std::string guardado = BDLocal::getStringForKey(envio_.guardarEn); !guardado.empty())
                    texto_ = std::move(guardado);
            } else if (envio_.cargando != Cargando::No) {
                pantalla.mostrarCargando();
            }
            enviar();
            return;
        }

        quitarCargando(pantalla);
        if (envio_.alRendirse)
            envio_.alRendirse(error);
        else
            pantalla.mostrarAlerta(error.what());
    }

    bool esDefinitivo(const ErrorPeticion& error) const {
        if (error.desmedida())
            return true;
        const std::string_view fallo = error.what();
        return envio_.soloSinConexion ? fallo != ErrorPeticion::ERROR_CONEXION
                                      : std::ranges::count(envio_.definitivos, fallo) > 0;
    }

    /// Nobody waits for a request without the overlay, and its count alone bounds it.
    bool quedaTiempo() const {
        return envio_.cargando == Cargando::No ||
               engine::clock().now() - desde_ + HacerPeticion::ESPERA_LECTURA <= ESPERA_MAXIMA;
    }

    void quitarCargando(Alertas& pantalla) const {
        if (envio_.cargando == Cargando::Durante)
            pantalla.ocultarCargando();
    }

    bool sigueGuardado() const {
        return !envio_.guardarEn.empty() && BDLocal::getStringForKey(envio_.guardarEn) == texto_;
    }

    engine::Weak<Alertas> pantalla_;
    std::string texto_;
    Alertas::Lector leer_;
    Envio envio_;
    engine::Clock::TimePoint desde_;
    int reenviosHechos_ = 0;
};

} // namespace

void Alertas::pedirSinLeer(std::string texto, Accion despues, Envio envio) {
    const auto leer = [despues = std::move(despues)](const engine::HttpResponse& /*respuesta*/) { return despues; };
    empezarEnvio(std::move(texto), leer, std::move(envio));
}

void Alertas::empezarEnvio(std::string texto, Lector leer, Envio envio) {
    engine::make<EnvioEnCurso>(*this, std::move(texto), std::move(leer), std::move(envio))->empezar();
}

} // namespace kwizendor
