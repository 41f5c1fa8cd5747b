#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "common/StressDoubt.h"
#include "common/TextEncoding.h"
#include "report/TableReport.h"
#include "verse/Poem.h"

class CLexiconAnswers;
class CStressDatabase;

// Places the marks in a cp1251 text without questions, with the lexicon and
// the dictionary, which it leaves unchanged (what the text teaches stays in a
// dictionary of this text alone), so that several threads may place with one;
// guessed, when given, receives the words in doubt of each line, and doubts
// the reason of each. Lines are joined with CR LF. answers, when given, are
// the lexicon's answers kept across the poems of one thread.
std::string PlaceWithoutQuestions(const CStressDatabase& dictionary, const std::string& text,
                                  std::vector<std::vector<std::string>>* guessed,
                                  std::vector<std::vector<EStressDoubt>>* doubts = nullptr,
                                  CLexiconAnswers* answers = nullptr);

// A poem's bytes decoded (UTF-8, or cp1251 when they are not UTF-8, unless
// encoding says), placed first when asked, and taken in.
struct CTakenPoem {
  std::string text;  // cp1251, after placement
  CTextRefusal refusal;
  CPoem poem;                                     // taken in unless refused
  std::vector<std::vector<std::string>> guessed;  // with placement: each line's words in doubt
  std::vector<std::vector<EStressDoubt>> doubts;  // and the reason of each
};
// place: the dictionary to place the marks with first (unchanged), or nullptr;
// answers as PlaceWithoutQuestions takes them.
CTakenPoem TakePoem(std::string_view bytes, CTextEncoding encoding, const CStressDatabase* place,
                    CLexiconAnswers* answers = nullptr);

// What scan of one poem gives.
struct CPoemScan {
  CTextRefusal refusal;   // refused: the JSON is empty
  std::string json;       // the analysis as one line of JSON (UTF-8), without a line break
  int unmarkedLines = 0;  // without placement: lines of two or more syllables without a mark
};
CPoemScan ScanPoem(std::string_view bytes, CTextEncoding encoding, const CStressDatabase* place,
                   CLexiconAnswers* answers = nullptr);

// The refusal as scan and table say it: "CAPTION: TEXT" in UTF-8.
std::string RefusalText(const CTextRefusal& refusal);

// The row of table for one poem (not for a file that could not be read).
CTableRow TablePoem(std::string_view bytes, CTextEncoding encoding, const CStressDatabase* place,
                    CLexiconAnswers* answers = nullptr);
