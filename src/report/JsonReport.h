#pragma once

#include <string>
#include <vector>

#include "common/StressDoubt.h"

class CPoem;
class CPoemAnalysis;

// The analysis of a poem read by ReadText as one line of JSON (UTF-8), as scan
// prints it. guessed, when given: per line of the poem, the words whose stress
// is in doubt; every line then lists them, and with doubts the reason of each
// under "doubt".
std::string BuildJsonReport(const CPoem& poem, const CPoemAnalysis& analysis,
                            const std::vector<std::vector<std::string>>* guessed = nullptr,
                            const std::vector<std::vector<EStressDoubt>>* doubts = nullptr);
