/*
 * Reads the options, plays the game and turns an exception into a line on standard error and a
 * failing exit status. The file mask is set before jugar, since it affects only files created
 * afterwards.
 */
#include "app/Juego.h"
#include "engine/Log.h"

#include <sys/stat.h>

int main(int argc, char** argv) {
    try {
        const auto opciones = kwizendor::Opciones::leer(argc, argv);
        if (!opciones)
            return EXIT_SUCCESS;
        if (opciones->detallado)
            engine::setLogSink([](std::string_view linea) { fmt::print(stderr, "{}\n", linea); });
        // Whatever the game writes is for its owner alone.
        umask(S_IRWXG | S_IRWXO);
        kwizendor::jugar(*opciones);
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        fmt::print(stderr, "kwizendor: {}\n", error.what());
        return EXIT_FAILURE;
    }
}
