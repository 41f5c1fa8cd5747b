#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/StressDoubt.h"

// A word picked out in the edit field: where it stands (characters from the
// start of the field's text) and what it read when it was picked out.
struct CPickedSpan {
  int start = 0;
  int length = 0;
  std::wstring text;
  bool guessed = true;                       // marked by a guess or by the metre; false: needs a mark and has none
  EStressDoubt doubt = EStressDoubt::kNone;  // why a guessed word is in doubt
};

// The field's text changed from before to after: the words that the changed
// characters touch are dropped, the words behind them move with the text.
void FollowEdit(std::vector<CPickedSpan>& words, std::wstring_view before, std::wstring_view after);
