#pragma once

#include <string>

#include "common/StressAsker.h"

// Asks which letter of word is stressed and puts "*" before it; a declined
// question stops the questions of the run. Words over 64 bytes are never
// asked about. preset: the letter (1-based) offered as the answer, 0 for none.
void AskStress(std::string& word, CStressQuestions& questions, int preset = 0);
