/*
 * Declares the actions as free functions that return nothing: results leave through the call's
 * answer, and lasting changes go into its world. A second parameter, such as a mode or a relation,
 * lets one function serve several variants of a request.
 */
#pragma once

// What the actions do, by topic. Each reads its request, writes the members of its answer, or throws a refusal.

#include "server/actions/Call.h"

namespace server::actions {

// Accounts.cpp
void signIn(Call& call);
void signUp(Call& call);
void signUpAsGuest(Call& call);
void renewToken(Call& call);
void changeName(Call& call);
void changePassword(Call& call);

// Lobby.cpp
void listGames(Call& call);
void listFinishedGames(Call& call);
void showGame(Call& call, Mode mode);
void seekOpponent(Call& call, Mode mode);
void inviteOpponent(Call& call, Mode mode);
void inviteSeveral(Call& call);
void acceptGame(Call& call);
// Removes the whole game, for every player in it, and only while it is still waiting.
void rejectGame(Call& call);
void surrenderGame(Call& call);
void hideGame(Call& call);
void hideFinishedGames(Call& call);

// BoardMoves.cpp
void takeMove(Call& call);
void takeFinalRound(Call& call);
void createChallenge(Call& call);
void dealChallenge(Call& call);
void takeChallengeAnswers(Call& call);
void showChallengeResult(Call& call);

// Rounds.cpp
void dealQuestions(Call& call);
void takeRound(Call& call, Mode mode);
void changeWildcards(Call& call);

// LiveDuels.cpp
void inviteToLiveDuel(Call& call);
// Has to come before the two reports below, which look up the game that it opens.
void startLiveDuel(Call& call);
// Rounds count from 0 here but from 1 in takeRound.
void takeLiveRound(Call& call);
void takeLiveResult(Call& call);

// Notices.cpp
void takeNotices(Call& call);

// Tournaments.cpp
void createTournament(Call& call);
void joinTournament(Call& call);
void showTournament(Call& call);

// Social.cpp
void listPlayers(Call& call, Relation relation);
void searchPlayers(Call& call);
void addFriend(Call& call);
void addEnemy(Call& call);
// Puts the player on the caller's list of enemies, just as addEnemy does.
void reportPlayer(Call& call);
void unlistPlayer(Call& call, Relation relation);
void showPrivateChat(Call& call);
void postToPrivateChat(Call& call);
void showGameChat(Call& call);
void postToGameChat(Call& call);

// Statistics.cpp
void showGameStatistics(Call& call);
void showTotals(Call& call);
void showPlacings(Call& call);
void rankByMode(Call& call, Mode mode);
// With 0 the week is the one that holds the present moment, with 1 the one before.
void rankByWeek(Call& call, int weeksAgo);
void rankFriends(Call& call);
void compareWithFriends(Call& call);

// Factory.cpp
void suggestQuestion(Call& call);
void rewriteQuestion(Call& call);
void listOwnQuestions(Call& call, Review review);
void listQuestionsToRate(Call& call);
void rateQuestion(Call& call, Verdict verdict);

} // namespace server::actions
