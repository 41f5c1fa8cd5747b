#pragma once

#include <string>
#include <vector>

class CLineEndingsCache;
class CYoReading;

// The one rule for ё in rhymes, for every command, marked or placed: a
// stressed е reads as ё where the lexicon knows the word only as its ё-form
// (or as a present of the first conjugation stressed on its ending).
const CYoReading& RhymeYoReading();

// The rhyme column beside the editor's lines (cp1251): for each line its rhyme
// letter and ending ("A ж"), in UTF-8; empty for a line that is not verse.
// cache, when given, keeps what the lines said from one call to the next.
std::vector<std::string> RhymeMarginLabels(const std::vector<std::string>& lines, CLineEndingsCache* cache = nullptr);
