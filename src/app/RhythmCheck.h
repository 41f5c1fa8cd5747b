#pragma once

#include <string>
#include <string_view>

#include "verse/TextRefusal.h"

class CLineSource;
class CSettings;

// What a rhythm check gives the front end: the offer to place the marks
// first, the refusal of the text with its place, or the report.
struct CRhythmCheck {
  enum class EResult {
    PlaceFirst,  // lines have no stress mark; ask, place them or not, and check again
    Refused,     // the text is not a poem: refusal says why and where
    Report,      // report holds the page of "Result.htm" (cp1251)
  };
  EResult result = EResult::Report;
  int unmarkedLines = 0;  // with PlaceFirst
  CTextRefusal refusal;
  std::string report;
};

// Checks the rhythm of the lines with the options of the report; the rhymes
// read ё by RhymeYoReading. With offerPlacement a text with lines of two or
// more syllables and no mark stops at PlaceFirst.
CRhythmCheck CheckRhythm(const CLineSource& lines, const CSettings& options, bool offerPlacement);

// The one question of the check, answered by the front end as it asks the
// user (kPlaceFirstQuestion), and the placement that follows a yes.
class CCheckQuestion {
 public:
  virtual ~CCheckQuestion() = default;
  // Lines have no stress mark: place the marks before the check?
  virtual bool AskPlaceFirst(int unmarkedLines) = 0;
  // Runs the front end's placement command and gives the editor's text after it (UTF-8).
  virtual std::string PlaceFirst() = 0;
};

// The check command of a window: the editor's text (UTF-8), with the offer to
// place first when question is given. Never PlaceFirst; text is what was
// checked, for the place of a refusal.
struct CCheckCommand {
  CRhythmCheck check;
  std::string text;
};
CCheckCommand RunCheckCommand(std::string_view utf8, const CSettings& options, CCheckQuestion* question);
