#pragma once

#include <string>

// One of the short words that never take a mark (lower case, no marks).
bool IsUnstressedWord(const std::string& lower);
