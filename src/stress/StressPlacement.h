#pragma once

#include <string>
#include <vector>

class CLineSource;

// Places, corrects or removes the marks of one word (letters, "-" and "*").
void PlaceStressInWord(std::string& word);
// Places marks in every word of a line; everything between the words stays as it is.
void PlaceStressesInLine(std::string& line);
// One placement run over a text: questions start allowed again, each line is
// placed in turn, and the dictionary is saved at the end (saved, when given,
// says whether that write worked). Returns the new lines in order, without
// line breaks.
std::vector<std::string> PlaceStressesInText(const CLineSource& edit, bool* saved = nullptr);
// Removes every "*".
std::string RemoveStressMarks(std::string text);
