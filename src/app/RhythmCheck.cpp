/*
 * Gives one of three outcomes, tested in order: unmarked lines stop the check before the poem is
 * read, a refusal stops it before the report, and otherwise the report is made.
 */
#include "app/RhythmCheck.h"

#include "report/HtmlReport.h"
#include "stress/StressPlacement.h"
#include "verse/Poem.h"

CRhythmCheck CheckRhythm(const CLineSource& lines, const CSettings& options, bool offerPlacement,
                         const CYoReading* yo) {
  CRhythmCheck check;
  if (offerPlacement) {
    check.unmarkedLines = CountUnmarkedLines(lines);
    if (check.unmarkedLines > 0) {
      check.result = CRhythmCheck::EResult::PlaceFirst;
      return check;
    }
  }
  CPoem poem;
  check.refusal = poem.ReadText(lines);
  if (check.refusal.IsRefused()) {
    check.result = CRhythmCheck::EResult::Refused;
    return check;
  }
  // From here result keeps its default, Report.
  check.report = CheckPoem(poem, options, yo);
  poem.Clear();
  return check;
}
