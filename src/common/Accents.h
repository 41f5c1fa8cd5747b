#pragma once

#include <string>
#include <string_view>

// The stress marks as books and dictionaries print them: every "*" right
// before a Russian vowel in UTF-8 text becomes a combining acute accent
// (U+0301) after that vowel (м*оре -> мо́ре). Any other "*" stays. Reading the
// result back gives the same marks.
std::string AcutesFromStars(std::string_view utf8);
