#pragma once

// How much of each thing one account may keep on the server at once. Each bound is far above what a player reaches in
// play, so that only a script meets it; past it the action is refused, and nothing is kept.

namespace server::piles {

/// Games under way, whoever opened them: the game stops at three against one opponent, and a player who keeps a
/// hundred going at once has no time left to play any of them.
inline constexpr int GAMES = 100;
/// Tournaments under way: the game stops at six with one opponent, and each comes into the main list with its bracket.
inline constexpr int TOURNAMENTS = 30;
/// Questions of one's own waiting for the verdict of other players; those decided no longer count.
inline constexpr int SUGGESTIONS = 100;
/// Players on each of one's lists, friends and enemies.
inline constexpr int RELATIONS = 500;
/// Of the questions of one's own in each state, the newest this many are listed.
inline constexpr int OWN_QUESTIONS_LISTED = 100;

} // namespace server::piles
