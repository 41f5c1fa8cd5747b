#pragma once

#include <string>
#include <vector>

// How firmly a stanza position keeps its stresses: for each "/" of its pattern
// ("|" left out), in order, the share in percent of the position's lines whose
// scheme is stressed at that syllable, rounded half up; 0 when there are no lines.
std::vector<int> GetStressProfile(const std::string& pattern, const std::vector<const std::string*>& schemes);
