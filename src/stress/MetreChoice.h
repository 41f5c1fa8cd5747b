#pragma once

#include <string>
#include <vector>

#include "common/StressDoubt.h"
#include "stress/PlacementContext.h"

// Places marks in lines with the lexicon: the user's marks and the rules,
// "StressData.txt", the lexicon, then guesses; the metre of the lines chooses
// among the stresses of the words that stay uncertain and decides the words of
// one vowel, and corrects a lexicon stress that a clear metre contradicts.
// When asking is on, asks about the words in doubt. guessed, when given,
// receives for each line the words (as placed) in doubt, and doubts the
// reason of each.
void PlaceLinesWithLexicon(std::vector<std::string>& lines, CPlacementContext& context,
                           std::vector<std::vector<std::string>>* guessed,
                           std::vector<std::vector<EStressDoubt>>* doubts = nullptr);
