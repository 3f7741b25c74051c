#pragma once

// Describes games, tournaments and questions in the client's terms, always from the side of one player.

#include "server/actions/Call.h"

namespace server {

/// These write the members of the object that is open in the call's answer.
void writeGame(const Call& call, const Game& game, UserId viewer);
void writeTournament(const Call& call, const Tournament& tournament);
void writeQuestion(Answer& answer, const Question& question);
void writeTimeLeft(const Call& call, Time deadline);
/// As "dias", "horas" and "minutos".
void writeDuration(const Call& call, std::chrono::minutes length);

/// "torneos": the caller's tournaments, sorted into four lists.
void writeTournamentLists(const Call& call);

/// "preguntas", each with its answers shuffled.
void writeQuestionsToPlay(const Call& call, std::vector<Question> questions);

/// As "2026-12-31 23:59:59", in UTC.
std::string dateText(Time time);

} // namespace server
