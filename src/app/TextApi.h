#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "common/Settings.h"

// The commands on strings, for the web page and any binding: texts are UTF-8
// on both sides, the dictionary is the bytes of "StressData.txt" (cp1251, CR
// LF) or an object, and no file or folder is read behind the caller's back.

struct CTextCheck {
  bool ok = false;
  int unmarkedLines = 0;  // with offerPlacement: lines without a mark, not checked
  std::string report;     // the page "Result.htm" holds, in UTF-8
  std::string caption;    // why the poem was refused, when not ok; or the question to place first
  std::string message;
  std::string hint;  // what the refusal's message leaves unsaid, to show after it; often empty
  int line = -1;     // the line the refusal names, from 0; -1 for none
  int column = -1;   // the misplaced "*" in it, in UTF-16 code units; -1 for none
};
// With offerPlacement a poem with unmarked lines is not checked: unmarkedLines
// says how many, and caption and message the question to place the marks first.
CTextCheck CheckText(std::string_view poem, const CSettings& options, bool offerPlacement = false);

// A piece of a placed line: a word or the text between words.
enum class CTextWordKind {
  Gap = 0,      // not a word
  Settled = 1,  // marked by rule, by the dictionary or by the user, or needs no mark
  Guessed = 2,  // marked by a guess or by the metre
  Unknown = 3,  // needs a mark and has none
};
struct CTextSegment {
  std::string text;
  CTextWordKind kind = CTextWordKind::Gap;
  std::string doubt;  // a guessed word: why it is in doubt ("unknown", "homograph", "against the metre")
};
struct CTextPlacement {
  std::vector<std::vector<CTextSegment>> lines;
  std::string dictionary;
  int verseLines = 0;  // lines that hold a Russian vowel: none, nothing was there to place
};
// Places the marks as the window does with asking off (the rules, the
// dictionary, the lexicon with its guesses and the metre), learning from the
// marks the text holds.
CTextPlacement PlaceText(std::string_view poem, std::string_view dictionary);

// The dictionary after the user put the mark of word where it stands now;
// this form wins over a stored one.
std::string TeachText(std::string_view word, std::string_view dictionary);

struct CTextDictionary {
  std::string bytes;  // as Save writes it
  std::size_t words = 0;
  std::size_t skipped = 0;  // lines of the file that hold no word the dictionary takes
};
// Adds the words of a dictionary file (any order, case and line end; UTF-8 is
// taken too) to a dictionary; a word of the file wins over the stored form.
// Lines that are not one marked word the rhythm check accepts (characters
// outside cp1251 included) are skipped and counted.
CTextDictionary ReadDictionaryText(std::string_view file, std::string_view dictionary);

// Makes the built-in lexicon ready, so that the first placement does not wait for it.
void PrepareLexicon();

// Removes every stress mark.
std::string StripText(std::string_view poem);

class CStressDatabase;

// The text with the marks placed as "ritmovid-cli place --no-ask" writes a
// poem file of these bytes; the dictionary learns the marks the text holds
// (saving it is the caller's).
std::string PlaceTextMarks(std::string_view poem, CStressDatabase& dictionary);

// The text without marks, as "ritmovid-cli strip" writes a poem file of these bytes.
std::string StripTextMarks(std::string_view poem);
