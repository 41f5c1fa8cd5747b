#pragma once

#include <string>
#include <vector>

#include "stress/PlacementContext.h"

// Places marks in lines with the lexicon: the user's marks and the rules,
// "StressData.txt", the lexicon, then guesses; the metre of the lines chooses
// among the stresses of the words that stay uncertain and decides the words of
// one vowel. When asking is on, asks about the words the metre did not settle.
// guessed, when given, receives for each line the words (as placed) whose
// stress came from a guess or from the metre.
void PlaceLinesWithLexicon(std::vector<std::string>& lines, CPlacementContext& context,
                           std::vector<std::vector<std::string>>* guessed);
