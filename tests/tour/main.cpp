// Opens every screen and popup in both themes and four languages, saves a picture of each and inspects it.

#include "tour/Inspection.h"
#include "tour/Tour.h"

#include <CLI/CLI.hpp>

#include <filesystem>

namespace {

// The keys have to cover every value that --language accepts: main looks them up with at(), which
// throws for a missing one.
const std::map<std::string, engine::Locale> LOCALES = {
    {"de", {engine::Language::German, "DE"}},
    {"en", {engine::Language::English, "GB"}},
    {"es", {engine::Language::Spanish, "ES"}},
    {"fr", {engine::Language::French, "FR"}},
};

std::vector<std::string> visit(const tour::Stop& stop, const support::AppOptions& options, const std::string& file) {
    try {
        support::TestApp app(options);
        // Made before the stop is reached and asked after the picture is saved, so it is there for
        // the whole visit. Declared after the app, it is also destroyed first.
        const tour::Inspection inspection(app);
        stop.reach(app);
        app.savePicture(file);
        return inspection.faults();
    } catch (const std::exception& error) {
        // A stop that throws counts as one fault, so the tour goes on to the next picture.
        return {error.what()};
    }
}

} // namespace

int main(int argc, char** argv) {
    std::string folder;
    std::string prefix;
    std::vector<std::string> themes{"dark", "light"};
    std::vector<std::string> languages{"de", "en", "es", "fr"};

    CLI::App command("Saves and inspects a picture of every screen", "kwizendor-tour");
    command.add_option("DIR", folder, "Where the pictures go")->required();
    command.add_option("--only", prefix, "Only the stops whose names start like this");
    // The defaults double as the allowed values. The check takes its own copy here, before parsing
    // replaces the vector's contents.
    command.add_option("--theme", themes, "Only these themes")->check(CLI::IsMember(themes));
    command.add_option("--language", languages, "Only these languages")->check(CLI::IsMember(languages));
    bool widestNames = false;
    command.add_flag("--widest-names", widestNames, "All players have names of 13 of the widest letters");
    CLI11_PARSE(command, argc, argv);
    if (widestNames)
        tour::useWidestNames();
    std::filesystem::create_directories(folder);

    int passed = 0;
    int failed = 0;
    for (const tour::Stop& stop : tour::Route::all()) {
        // Without --only the prefix is empty, and every name starts with an empty string.
        if (!stop.name.starts_with(prefix))
            continue;
        for (const std::string& theme : themes) {
            for (const std::string& language : languages) {
                const std::string name = fmt::format("{}-{}-{}", stop.name, theme, language);
                const auto faults = visit(stop, {.locale = LOCALES.at(language), .lightTheme = theme == "light"},
                                          fmt::format("{}/{}.png", folder, name));
                for (const std::string& fault : faults)
                    fmt::print("{}: {}\n", name, fault);
                // Counts pictures, not faults: a picture with three faults adds 1 to failed.
                ++(faults.empty() ? passed : failed);
            }
        }
    }
    fmt::print("{} passed, {} failed\n", passed, failed);
    // A prefix that matches no stop gives 0 passed and 0 failed, which must not look like success.
    return failed == 0 && passed > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
