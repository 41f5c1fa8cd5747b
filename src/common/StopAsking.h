#pragma once

#include <string>

// 1 once the user has declined the stress question in the current placement run.
extern int g_StopAsking;

// Asks the user which letter of word is stressed and puts "*" before it.
// Words over 64 bytes are never asked about. preset: the letter (1-based)
// offered as the answer, 0 for none.
void AskStress(std::string& word, int preset = 0);
