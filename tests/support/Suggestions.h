#pragma once

// Arranges questions of the factory on the server. All are English, and in one category.

#include "support/TestApp.h"

namespace support {

inline constexpr int SUGGESTED_CATEGORY = 5;

using Answers = std::array<std::string, 4>;
/// The right one comes first.
inline const Answers PLANETS{"Mars", "Venus", "Saturn", "Neptune"};

/// Gives the new question's identifier.
int suggest(Player& author, const std::string& question, const Answers& answers = PLANETS);

/// As many players as it takes to decide on a question.
class Jury {
public:
    explicit Jury(TestApp& app);

    void approve(int question, std::size_t votes = 3);
    /// Each defect is reported by another player.
    void report(int question, const std::vector<int>& defects);

private:
    std::vector<Player> members_;
};

} // namespace support
