#pragma once

// Plays the question popup of whatever screen is in front, and stocks the question cache.

#include "core/Pregunta.h"
#include "support/TestApp.h"

namespace support {

/// Waits until a question can be answered.
kwizendor::Pregunta awaitQuestion(TestApp& app);
/// The label of that question's right answer, or of a wrong one that is still on the screen.
Query answerBox(const kwizendor::Pregunta& question, bool right);

/// Answers the next question and waits until the popup has moved on: to another question, or to the end of the set
/// and the server's reply. Returns the question.
kwizendor::Pregunta answer(TestApp& app, bool right);
/// Answers that many questions rightly, and then that many wrongly.
void answerSet(TestApp& app, int right, int wrong = 0);

/// Adds made-up questions to the cache, numbered on from those it holds.
void cacheQuestions(int category, int count, const std::string& language = "en");

} // namespace support
