#pragma once

// The small vocabulary that the whole server shares.

#include <array>
#include <chrono>
#include <cstdint>

namespace server {

using UserId = int;
using GameId = int;
using TournamentId = int;
using QuestionId = int;
using Time = std::chrono::sys_seconds;

/// The counter at the end of a token. It rises with every answer, which tells a new move from a repeated one.
using Stamp = std::int64_t;

constexpr UserId NOBODY = 0;

/// Categories are numbered from 1.
constexpr int CATEGORIES = 7;

/// Element i belongs to category i + 1.
template <class T>
using PerCategory = std::array<T, CATEGORIES>;

} // namespace server
