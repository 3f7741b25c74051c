/*
 * Checks two limits on play: how many games may be cancelled in a day, and how many were played
 * against one opponent. Both read counts and lists from the local store, which the tests fill
 * directly, and the day comes from a clock that the test controls.
 */
#include "core/BDLocal.h"
#include "core/CoreTest.h"
#include "core/Utilidades.h"

#include <ctime>

namespace kwizendor {
namespace {

using namespace std::chrono_literals;
using PlayLimits = CoreTest;

TEST_F(PlayLimits, CancellingIsWarnedOfThenRefusedUntilLocalMidnight) {
    // Months count from 0 and years from 1900; -1 lets mktime work out daylight saving time.
    std::tm lastMinute{.tm_min = 59, .tm_hour = 23, .tm_mday = 9, .tm_mon = 0, .tm_year = 2025 - 1900, .tm_isdst = -1};
    auto now = std::chrono::system_clock::from_time_t(std::mktime(&lastMinute));
    // Reads now by reference, so changing that variable moves the time seen by the code.
    const engine::Clock clock([&] { return now; });

    EXPECT_EQ(Utilidades::puedoCancelarPartida(), 0);
    EXPECT_EQ(BDLocal::getStringForKey(BDLocal::BD_LOCAL_FECHA_CANCELAR_PARTIDAS), "20250109");
    // Up to 6 cancelled games pass, 7 to 9 give a warning and 10 refuses.
    for (const auto& [cancelled, verdict] : {std::pair{6, 0}, {7, 1}, {9, 1}, {10, 2}}) {
        BDLocal::setIntForKey(BDLocal::BD_LOCAL_NUM_CANCELAR_PARTIDAS, cancelled);
        EXPECT_EQ(Utilidades::puedoCancelarPartida(), verdict) << cancelled;
    }

    // 23:59 becomes 00:00 on the 10th, which no longer matches the stored 20250109, so the count
    // starts again at 0.
    now += 1min;
    EXPECT_EQ(Utilidades::puedoCancelarPartida(), 0);
    EXPECT_EQ(BDLocal::getIntForKey(BDLocal::BD_LOCAL_NUM_CANCELAR_PARTIDAS), 0);
}

TEST_F(PlayLimits, GamesAgainstOneOpponentAreCountedByExactName) {
    BDLocal::setStringForKey(BDLocal::BD_LOCAL_PARTIDAS_IDS, "#Ana#Bob#ana#Anabel#Ana#");

    // "Ana" stands twice between # marks; "ana" and "Anabel" do not count. Two is more than 1 but
    // not more than 2.
    EXPECT_TRUE(Utilidades::demasiadasPartidasMismo("Ana", 1));
    EXPECT_FALSE(Utilidades::demasiadasPartidasMismo("Ana", 2));
    EXPECT_FALSE(Utilidades::demasiadasPartidasMismo("", 0));
}

} // namespace
} // namespace kwizendor
