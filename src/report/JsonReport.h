#pragma once

#include <string>
#include <vector>

class CPoem;
class CPoemAnalysis;

// The analysis of a poem read by ReadText as one line of JSON (UTF-8), as scan
// prints it. guessed, when given: per line of the poem, the words whose stress
// was guessed; every line then lists them.
std::string BuildJsonReport(const CPoem& poem, const CPoemAnalysis& analysis,
                            const std::vector<std::vector<std::string>>* guessed = nullptr);
