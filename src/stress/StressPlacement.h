#pragma once

#include <string>
#include <vector>

#include "common/StressDoubt.h"
#include "stress/PlacementContext.h"

class CLineSource;

// Places, corrects or removes the marks of one word (letters, "-" and "*").
void PlaceStressInWord(std::string& word, CPlacementContext& context);
// Places marks in every word of a line; everything between the words stays as it is.
void PlaceStressesInLine(std::string& line, CPlacementContext& context);
// One placement run over a text: questions start allowed again and each line
// is placed in turn; saving the dictionary is the caller's. Returns the new
// lines in order, without line breaks. With the lexicon, guessed (when given)
// receives for each line the words (as placed) whose stress is in doubt, and
// doubts (when given) the reason of each, in the same order.
std::vector<std::string> PlaceStressesInText(const CLineSource& edit, CPlacementContext& context,
                                             std::vector<std::vector<std::string>>* guessed = nullptr,
                                             std::vector<std::vector<EStressDoubt>>* doubts = nullptr);
// Lines of two or more syllables without any mark: the lines a check would
// read as all unstressed.
int CountUnmarkedLines(const CLineSource& edit);
// Removes every "*".
