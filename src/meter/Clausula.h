#pragma once

#include <string>

// Syllables after the last stressed syllable of a stress scheme: 0 masculine,
// 1 feminine, 2 dactylic, 3 or more hyperdactylic; -1 when nothing is stressed.
int GetClausula(const std::string& scheme);

// The short name of a clausula (cp1251): "м", "ж", "д", "гд"; empty for -1.
const std::string& GetClausulaName(int clausula);
