/*
 * Checks the local key-value store, in which keys and values are enciphered texts and each typed
 * getter interprets the same stored text in its own way. The tests write through one setter and
 * read through all four getters, or go around the store to the settings and the files on disk. The
 * last two cover small counters and flags built on top of it.
 */
#include "core/BDLocal.h"
#include "core/CoreTest.h"
#include "core/Utilidades.h"

#include <filesystem>

namespace kwizendor {
namespace {

using LocalStore = CoreTest;

// One stored text seen through the four getters; the defaulted comparison lets a single
// expectation cover them all.
struct Readings {
    std::string text;
    bool flag;
    int number;
    std::int64_t longNumber;

    bool operator==(const Readings&) const = default;
};

Readings read(std::string_view key) {
    return {BDLocal::getStringForKey(key), BDLocal::getBoolForKey(key), BDLocal::getIntForKey(key),
            BDLocal::getLongForKey(key)};
}

TEST_F(LocalStore, EachTypeReadsWhatAnyOtherWrote) {
    // A missing key gives -1 for numbers and false, whereas a stored empty text gives 0 and true,
    // as the last lines show.
    EXPECT_EQ(read("key"), (Readings{"", false, -1, -1}));
    BDLocal::setTrueForKey("key");
    // Text that is not a number reads as 0. The flag is false for a missing key, "false" and "0",
    // and true for the other texts tried here.
    EXPECT_EQ(read("key"), (Readings{"true", true, 0, 0}));
    BDLocal::setFalseForKey("key");
    EXPECT_EQ(read("key"), (Readings{"false", false, 0, 0}));
    BDLocal::setIntForKey("key", 0);
    EXPECT_EQ(read("key"), (Readings{"0", false, 0, 0}));
    BDLocal::setIntForKey("key", -42);
    EXPECT_EQ(read("key"), (Readings{"-42", true, -42, -42}));
    BDLocal::setLongForKey("key", 1'700'000'000'000);
    // Too large for an int, so that getter stops at the highest int value instead of wrapping
    // round.
    EXPECT_EQ(read("key"), (Readings{"1700000000000", true, 2'147'483'647, 1'700'000'000'000}));
    BDLocal::setStringForKey("key", "");
    EXPECT_EQ(read("key"), (Readings{"", true, 0, 0}));
}

TEST_F(LocalStore, ADamagedValueReadsAsTheEmptyText) {
    // Entries are filed under the enciphered key, so writing directly to the settings has to
    // encipher it as well.
    settings.set(Utilidades::encriptar("key"), "not a cipher text");
    EXPECT_EQ(read("key"), (Readings{"", true, 0, 0}));
}

TEST_F(LocalStore, NeitherKeyNorValueIsReadableOnDisk) {
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_TOKEN, "a secret token");

    std::string disk;
    for (const auto& entry : std::filesystem::directory_iterator(data.path()))
        disk += engine::Files::read(entry.path()).value_or("");
    // Proves that the value did reach the disk; without it the two searches below would also
    // succeed on an empty folder.
    EXPECT_NE(disk.find(Utilidades::encriptar("a secret token")), std::string::npos);
    EXPECT_EQ(disk.find("a secret token"), std::string::npos);
    EXPECT_EQ(disk.find(BDLocal::BD_LOCAL_TOKEN), std::string::npos);
}

TEST_F(LocalStore, ShowsOnceOnlyWhatWasStoredAsFalse) {
    EXPECT_FALSE(BDLocal::mostrarYGuardar("hint"));
    EXPECT_EQ(BDLocal::getStringForKey("hint"), "");

    BDLocal::setFalseForKey("hint");
    // Reading the stored false also changes it, so the second call returns false.
    EXPECT_TRUE(BDLocal::mostrarYGuardar("hint"));
    EXPECT_FALSE(BDLocal::mostrarYGuardar("hint"));
}

TEST_F(LocalStore, TheAdCounterStartsAtZeroAndResetsToOne) {
    BDLocal::actualizarPubliCompleta();
    // A missing number reads as -1, which agrees with a first update leaving 0. After the reset to
    // 1 the next update leaves 2.
    EXPECT_EQ(BDLocal::obtenerPubliCompleta(), 0);
    BDLocal::resetearPubliCompleta();
    BDLocal::actualizarPubliCompleta();
    EXPECT_EQ(BDLocal::obtenerPubliCompleta(), 2);
}

} // namespace
} // namespace kwizendor
