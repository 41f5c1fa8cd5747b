#pragma once

#include <deque>
#include <string>
#include <vector>

#include "support/ScriptedAsker.h"

// text repeated count times.
std::string Repeat(const std::string& text, std::size_t count);
// lines joined with CR LF, as the edit field holds them.
std::string JoinLines(const std::vector<std::string>& lines);

struct CCheckResult {
  int accepted = 0;    // ReadText's result
  int messages = 0;    // messages to show
  std::string report;  // empty when refused
};
// The rhythm check of a cp1251 text, as the window runs it.
CCheckResult CheckRhythm(const std::string& text);
