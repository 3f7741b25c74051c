#pragma once

// A player's tournament placings: `getN8_2` counts the second places in tournaments of 8 players.

#include "net/BaseBean.h"

namespace kwizendor {

class EstadisTorneo : public BaseBean {
public:
    int getN16_1() const { return getInt("n16_1"); }
    int getN16_2() const { return getInt("n16_2"); }
    int getN16_3() const { return getInt("n16_3"); }
    int getN8_1() const { return getInt("n8_1"); }
    int getN8_2() const { return getInt("n8_2"); }
    int getN8_3() const { return getInt("n8_3"); }
    int getN4_1() const { return getInt("n4_1"); }
    int getN4_2() const { return getInt("n4_2"); }
    int getN4_3() const { return getInt("n4_3"); }
};

} // namespace kwizendor
