/*
 * Checks the texts shown to the player: choosing a language file, looking up a key, filling in
 * placeholders and wording a remaining time. Each test writes property lists into the temporary
 * assets and then asks Utilidades, which loads them on the first lookup. The loaded dictionary is
 * shared static state, so the fixture clears it after each test and a test that changes language
 * empties it first.
 */
#include "core/CoreTest.h"
#include "core/Diccionario.h"
#include "core/Utilidades.h"
#include "engine/Device.h"
#include "engine/PropertyList.h"

#include <filesystem>

namespace kwizendor {
namespace {

using engine::Language;

class Dictionary : public CoreTest {
protected:
    Dictionary() {
        // The asset folder starts empty, so the subfolder is made before a test writes a language
        // file into it.
        std::filesystem::create_directory(assets.file("idiomas"));
        speak(Language::English);
    }
    // Drops the loaded texts and also alFaltarTexto, which may still refer to a local list of the
    // finished test.
    ~Dictionary() override { Utilidades::diccionario = {}; }

    // emplace destroys the previous device before it builds the new one, so two never exist at
    // once.
    void speak(Language language) { device_.emplace(engine::Locale{language}); }
    void write(const std::string& code, const engine::ValueMap& texts) {
        engine::writePropertyList(assets.file("idiomas/string_" + code + ".plist"), texts);
    }

private:
    std::optional<engine::Device> device_;
};

TEST_F(Dictionary, TheFirstLookupChoosesTheLanguage) {
    for (const char* code : {"es", "en", "de", "fr"})
        write(code, {{"language", code}});

    // A language without a file of its own, Other, falls back to English.
    for (const auto& [language, code] : {std::pair{Language::Spanish, "es"},
                                         {Language::German, "de"},
                                         {Language::French, "fr"},
                                         {Language::English, "en"},
                                         {Language::Other, "en"}}) {
        speak(language);
        // Without this the texts of the previous round would stay loaded. The lookup after the
        // switch to German shows that the language is not chosen again until the dictionary is
        // emptied.
        Utilidades::diccionario.vaciar();
        EXPECT_EQ(Utilidades::obtenerCadenaIdioma("language"), code);
        speak(Language::German);
        EXPECT_EQ(Utilidades::obtenerCadenaIdioma("language"), code);
    }
}

TEST_F(Dictionary, AMissingOrBrokenFileIsTriedAgain) {
    // While no file can be loaded, the key itself is returned. The failure is not remembered, so
    // the lookup after the file has been repaired finds "Hello".
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("hola"), "hola");
    engine::Files::write(assets.file("idiomas/string_en.plist"), "<plist><dict><key>hola");
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("hola"), "hola");
    write("en", {{"hola", "Hello"}});
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("hola"), "Hello");
}

TEST_F(Dictionary, AKeyWithoutATextShowsBareAndIsReported) {
    write("en", {{"vacio", ""}, {"numero", 7}});
    std::vector<std::string> missing;
    Utilidades::diccionario.alFaltarTexto = [&](std::string_view key) { missing.emplace_back(key); };

    // A number is read as its text and not reported. An empty text counts as missing, and a
    // missing key comes back with its placeholders unfilled, even when arguments are given.
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("numero"), "7");
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("vacio"), "vacio");
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("%s won", "Ana"), "%s won");
    EXPECT_THAT(missing, testing::ElementsAre("vacio", "%s won"));
}

TEST_F(Dictionary, OnlyTextPlaceholdersAreFilled) {
    write("en", {{"gana", "%s beat %s"}, {"hostil", "%n%d %s 100%% %%s %s %s %"}});

    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("gana", "Ana", "Bob"), "Ana beat Bob");
    // Inserted arguments are not scanned again, so "%s%%" stays as it is and does not use up "{}".
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("gana", "%s%%", "{}"), "%s%% beat {}");
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("gana", "Ana"), "Ana beat %s");
    // %n and %d are copied, the first %s takes "a", %% becomes %, %%s becomes the literal %s, and
    // the next %s takes "b". The third %s has no argument and stays, as does the lone % at the
    // end.
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("hostil", "a", "b"), "%n%d a 100% %s b %s %");
    // With no arguments the text is returned untouched, so even %% stays double.
    EXPECT_EQ(Utilidades::obtenerCadenaIdioma("hostil"), "%n%d %s 100%% %%s %s %s %");
}

TEST_F(Dictionary, RemainingTimesReadAsWords) {
    write("en", {{"dia", "day"},
                 {"dias", "days"},
                 {"hora", "hour"},
                 {"horas", "hours"},
                 {"minuto", "minute"},
                 {"minutos", "minutes"},
                 {"y", "and"},
                 {"menos_de_un_minuto", "moments"}});
    struct Case {
        int days, hours, minutes;
        const char* text;
    };
    // Hours are added for one to three days and dropped from four on. Minutes appear only when
    // there are no days. Negative hours count as none, and negative days give "moments" whatever
    // follows. Texts are compared exactly, including the space after "20 minutes".
    for (const auto& c : std::vector<Case>{
             {4, 7, 30, "4 days"},
             {3, 7, 30, "3 days and 7 hours"},
             {2, 0, 30, "2 days"},
             {1, 1, 45, "1 day and 1 hour"},
             {1, -2, 45, "1 day"},
             {0, 1, 1, "1 hour and 1 minute"},
             {0, 5, 2, "5 hours and 2 minutes"},
             {0, 5, 0, "5 hours"},
             {0, 0, 1, "1 minute"},
             {0, -3, 20, "20 minutes "},
             {0, 0, 0, "moments"},
             {-1, 5, 5, "moments"},
         })
        EXPECT_EQ(Utilidades::ponerFecha(c.days, c.hours, c.minutes), c.text);
}

} // namespace
} // namespace kwizendor
