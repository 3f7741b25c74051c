/*
 * Turns the command line into an Opciones, filling in what the player left out. The parser only
 * collects the texts of --server and --realtime. They are checked and applied afterwards in a
 * fixed order, so the order in which they were typed does not matter.
 */
#include "app/Opciones.h"

#include "engine/Url.h"
#include "server/HttpFront.h"
#include "server/relay/Relay.h"

#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include <charconv>

namespace kwizendor {
namespace {

std::string carpetaDatosHabitual() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative or empty XDG_DATA_HOME is ignored, and HOME decides instead.
    if (xdg && xdg[0] == '/')
        return fmt::format("{}/kwizendor", xdg);
    if (const char* casa = std::getenv("HOME"); casa && casa[0] != '\0')
        return fmt::format("{}/.local/share/kwizendor", casa);
    throw std::runtime_error("HOME is not set: name a folder with --data-dir");
}

void ponerServidor(Opciones& opciones, const std::string& texto) {
    const auto url = engine::Url::parse(texto);
    if (!url)
        throw std::runtime_error(fmt::format("--server: '{}' is not an http or https address", texto));
    if (!url->isAllowed())
        throw std::runtime_error("--server: plain http is for this machine only; use https");

    // An address with the bare path "/" gets the server's usual path, while a path such as "/quiz"
    // is kept.
    opciones.servidor = url->origin + (url->path == "/" ? server::HttpFront::PATH : url->path);
    opciones.hostTiempoReal = url->host;
    opciones.puertoTiempoReal = server::Relay::USUAL_PORT;
}

void ponerTiempoReal(Opciones& opciones, std::string_view texto) {
    // The last colon separates the port, since an IPv6 host has colons of its own: "[::1]:7000"
    // gives port 7000 and, without its brackets, host "::1". Without a colon, npos + 1 wraps to 0
    // and both parts hold the whole text, which the check below refuses.
    const std::size_t separador = texto.rfind(':');
    const std::string_view puerto = texto.substr(separador + 1);
    std::string_view host = texto.substr(0, separador);
    if (host.starts_with('[') && host.ends_with(']'))
        host = host.substr(1, host.size() - 2);

    // from_chars fails on an empty port and on one beyond 16 bits, such as 70000. For "80x" it
    // stops at the x, so the end pointer must be compared too.
    const auto leido = std::from_chars(puerto.begin(), puerto.end(), opciones.puertoTiempoReal);
    if (separador == std::string_view::npos || host.empty() || leido.ec != std::errc() || leido.ptr != puerto.end() ||
        opciones.puertoTiempoReal == 0)
        throw std::runtime_error(fmt::format("--realtime: '{}' is not HOST:PORT", texto));
    opciones.hostTiempoReal = host;
}

} // namespace

std::optional<Opciones> Opciones::leer(int argc, const char* const* argv) {
    Opciones opciones;
    std::optional<std::string> servidor;
    std::optional<std::string> tiempoReal;

    CLI::App orden("Kwizendor, a multiplayer quiz game.", "kwizendor");
    orden.add_option("--server", servidor, "Play on this server instead of alone")->type_name("URL");
    orden
        .add_option(
            "--realtime", tiempoReal,
            fmt::format("Where live duels meet (default: the server's host, port {})", server::Relay::USUAL_PORT))
        ->type_name("HOST:PORT");
    // The empty description keeps the check's own name out of the help, beside FILE.
    orden.add_option("--ca-file", opciones.ficheroCA, "Also trust the certificates in this PEM file")
        ->type_name("FILE")
        ->check(CLI::ExistingFile.description(""));
    orden.add_option("--data-dir", opciones.carpetaDatos, "Keep the data here (default: ~/.local/share/kwizendor)")
        ->type_name("DIR");
    orden.add_flag("--verbose", opciones.detallado, "Write the log to standard error");
    orden.set_version_flag("--version", "kwizendor " KWIZENDOR_VERSION);
    try {
        // Asking for help or the version also arrives as an exception. A bad option throws another
        // type, which passes on to the caller.
        orden.parse(argc, argv);
    } catch (const CLI::Success& ayuda) {
        orden.exit(ayuda);
        return std::nullopt;
    }

    if (servidor)
        ponerServidor(opciones, *servidor);
    // Must follow --server, which sets the host and port that this one replaces.
    if (tiempoReal)
        ponerTiempoReal(opciones, *tiempoReal);
    if (opciones.carpetaDatos.empty())
        opciones.carpetaDatos = carpetaDatosHabitual();
    return opciones;
}

} // namespace kwizendor
