#pragma once

#include <string>
#include <vector>

#include "stress/StressOptions.h"

class CLineSource;

// Places, corrects or removes the marks of one word (letters, "-" and "*").
void PlaceStressInWord(std::string& word, const CStressOptions& options);
// Places marks in every word of a line; everything between the words stays as it is.
void PlaceStressesInLine(std::string& line, const CStressOptions& options);
// One placement run over a text: questions start allowed again, each line is
// placed in turn, and the dictionary is saved at the end (saved, when given,
// says whether that write worked). Returns the new lines in order, without
// line breaks. With the lexicon, guessed (when given) receives for each line
// the words whose stress came from a guess or from the metre.
std::vector<std::string> PlaceStressesInText(const CLineSource& edit, const CStressOptions& options,
                                             bool* saved = nullptr,
                                             std::vector<std::vector<std::string>>* guessed = nullptr);
// Lines of two or more syllables without any mark: the lines a check would
// read as all unstressed.
int CountUnmarkedLines(const CLineSource& edit);
// Removes every "*".
std::string RemoveStressMarks(std::string text);
