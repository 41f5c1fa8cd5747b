/*
 * Checks how picked-out words survive an edit of the text around them. FollowEdit gets the spans
 * with the text before and after the edit and changes the list in place: touched words are
 * dropped, and words behind the edit are shifted by the change in length.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "win/FollowEdit.h"

namespace {

// The words picked out in kText.
const std::wstring kText = L"тр*умбал и вейл*опа, тр*умбал";
// Start, length and text must agree with kText: 8 characters, then " и " puts the next word at 11,
// and its end at 19 plus ", " gives 21.
std::vector<CPickedSpan> Words() {
  return {{0, 8, L"тр*умбал", true}, {11, 8, L"вейл*опа", false}, {21, 8, L"тр*умбал", true}};
}

struct CEditCase {
  const char* name;
  std::wstring after;
  std::vector<int> starts;  // of the words still picked out
};

TEST(FollowEdit, DropsTheEditedWordsAndMovesTheOthers) {
  // A word is also lost when a letter is typed against either end of it, because it then reads as
  // a longer word; a space or full stop there leaves it alone. Shifts count characters, so a CR LF
  // moves the last word from 21 to 23, and removing the 8 characters of the middle word moves it
  // to 13.
  const CEditCase cases[] = {
      {"nothing changed", kText, {0, 11, 21}},
      {"a word typed between two words", L"тр*умбал и да вейл*опа, тр*умбал", {0, 14, 24}},
      {"a letter changed inside a word", L"тр*умбал и вейл*ипа, тр*умбал", {0, 21}},
      {"a mark moved inside a word", L"тр*умбал и вей*лопа, тр*умбал", {0, 21}},
      {"a letter typed right after a word", L"тр*умбалы и вейл*опа, тр*умбал", {12, 22}},
      {"a space typed right before a word", L"тр*умбал и  вейл*опа, тр*умбал", {0, 12, 22}},
      {"a letter typed right before a word", L"тр*умбал и пвейл*опа, тр*умбал", {0, 22}},
      {"a line end added before the last word", L"тр*умбал и вейл*опа,\r\n тр*умбал", {0, 11, 23}},
      {"a word removed", L"тр*умбал и , тр*умбал", {0, 13}},
      {"a full stop added at the end", kText + L".", {0, 11, 21}},
      {"a letter added at the end", kText + L"ы", {0, 11}},
      {"all text replaced", L"другие стихи", {}},
      {"all text removed", L"", {}},
  };
  for (const CEditCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh list for each case, since the call modifies it.
    std::vector<CPickedSpan> words = Words();
    FollowEdit(words, kText, c.after);
    std::vector<int> starts;
    for (const CPickedSpan& word : words) {
      starts.push_back(word.start);
      // A word still picked out reads in the new text what it read before.
      EXPECT_EQ(c.after.substr(static_cast<std::size_t>(word.start), static_cast<std::size_t>(word.length)), word.text);
    }
    EXPECT_EQ(starts, c.starts);
  }
}

}  // namespace
