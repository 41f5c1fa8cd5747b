#pragma once

#include <string>

#include "verse/TextRefusal.h"

class CLineSource;
class CSettings;
class CYoReading;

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

// Checks the rhythm of the lines with the options of the report. With
// offerPlacement a text with lines of two or more syllables and no mark
// stops at PlaceFirst.
// yo, when given, tells the rhymes which unmarked "е" are "ё".
CRhythmCheck CheckRhythm(const CLineSource& lines, const CSettings& options, bool offerPlacement,
                         const CYoReading* yo = nullptr);
