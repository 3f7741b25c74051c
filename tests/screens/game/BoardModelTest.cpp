/*
 * Checks the board's arithmetic without a screen: moves round the ring of 49 squares, the weights
 * of the die and the direction of the arrows.
 */
#include "engine/Random.h"
#include "screens/game/Tablero.h"

#include <gtest/gtest.h>

#include <tuple>

namespace kwizendor {
namespace {

TEST(BoardModel, MovesWrapAroundTheRing) {
    // 45 + 6 is 51, which wraps to 2. Each row is also walked backwards, from 2 by 6 to 45.
    for (const auto& [from, steps, to] : {std::tuple{49, 1, 1}, {45, 6, 2}, {43, 6, 49}, {46, 6, 3}, {1, 6, 7}}) {
        EXPECT_EQ(Tablero::posibleCasillaSuma(from, steps), to);
        EXPECT_EQ(Tablero::posibleCasillaResta(to, steps), from);
    }
    EXPECT_EQ(Tablero::obtenerCasilla(Tablero::crearTablero(), 0), Tablero::CASILLA_6);
}

TEST(BoardModel, TheDieFavoursTheStarsOnEitherSide) {
    // Chances of each face, in 24ths.
    const std::pair<int, std::array<int, 6>> cases[] = {
        {2, {5, 3, 3, 3, 3, 7}},  {12, {3, 3, 7, 5, 3, 3}}, {49, {7, 3, 3, 3, 3, 5}},
        {29, {4, 4, 4, 4, 4, 4}}, {51, {4, 4, 4, 4, 4, 4}},
    };
    // With 24 * 2000 rolls, dividing a face's count by 2000 gives its chance in 24ths, to be
    // compared with the table within a quarter.
    constexpr int ROUNDS = 2000;
    const engine::Random random(1);
    for (const auto& [square, chances] : cases) {
        std::array<double, 6> seen{};
        for (int roll = 0; roll < 24 * ROUNDS; ++roll)
            ++seen.at(Tablero::tirarDado(square) - 1);
        for (std::size_t face = 0; face < seen.size(); ++face)
            EXPECT_NEAR(seen[face] / ROUNDS, chances[face], 0.25) << "square " << square << ", face " << face + 1;
    }
}

TEST(BoardModel, AnArrowTurnsAtTheBendsOfTheRing) {
    // The square, the roll, and the arrows ahead and behind.
    const std::array<int, 4> cases[] = {
        {7, 1, 2, 4},  {7, 2, 3, 4},  {10, 2, 3, 1}, {10, 3, 3, 4}, {20, 2, 3, 1},
        {20, 3, 4, 1}, {25, 6, 4, 2}, {32, 2, 1, 3}, {32, 3, 1, 2}, {41, 2, 1, 3},
        {41, 3, 2, 3}, {48, 5, 2, 2}, {48, 6, 2, 3}, {49, 3, 2, 4}, {0, 1, 1, 1},
    };
    for (const auto& [square, roll, ahead, behind] : cases) {
        EXPECT_EQ(Tablero::tipoDeFlecha(square, roll, true), ahead) << square << " + " << roll;
        EXPECT_EQ(Tablero::tipoDeFlecha(square, roll, false), behind) << square << " - " << roll;
    }
}

} // namespace
} // namespace kwizendor
