/*
 * Turns the raw bytes of one poem into a line of JSON or a table row. Both take the same path:
 * TakePoem decodes the bytes, places the marks when a dictionary is given and reads the poem, and
 * only a poem that was not refused goes on to the analysis. The dictionary pointer also decides
 * what is reported beside the analysis: the words in doubt with it, the count of unmarked lines
 * without it.
 */
#include "app/PoemScan.h"

#include "app/RhymeReading.h"
#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "meter/AnalysisDriver.h"
#include "report/JsonReport.h"
#include "stress/Lexicon.h"
#include "stress/PlacementContext.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"

std::string PlaceWithoutQuestions(const CStressDatabase& dictionary, const std::string& text,
                                  std::vector<std::vector<std::string>>* guessed,
                                  std::vector<std::vector<EStressDoubt>>* doubts, CLexiconAnswers* answers) {
  CStressDatabase own(&dictionary);
  CPlacementContext context{own, CLexicon::Get(), CStressOptions{false, true}, {}, answers};
  const std::vector<std::string> lines = PlaceStressesInText(CTextLines(text), context, guessed, doubts);
  std::string placed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The break goes between lines, not after the last: "a" and "b" give "a\r\nb", and no lines
    // give an empty string.
    if (i > 0) {
      placed += "\r\n";
    }
    placed += lines[i];
  }
  return placed;
}

CTakenPoem TakePoem(std::string_view bytes, CTextEncoding encoding, const CStressDatabase* place,
                    CLexiconAnswers* answers) {
  CTakenPoem taken;
  taken.text = DecodeText(bytes, encoding);
  if (place != nullptr) {
    taken.text = PlaceWithoutQuestions(*place, taken.text, &taken.guessed, &taken.doubts, answers);
  }
  // Reads the text as it stands after placement, so the new marks count for the refusal and the
  // analysis alike.
  taken.refusal = taken.poem.ReadText(CTextLines(taken.text));
  return taken;
}

CPoemScan ScanPoem(std::string_view bytes, CTextEncoding encoding, const CStressDatabase* place,
                   CLexiconAnswers* answers) {
  CPoemScan scan;
  const CTakenPoem taken = TakePoem(bytes, encoding, place, answers);
  scan.refusal = taken.refusal;
  // A refused poem leaves with unmarkedLines still 0, so that 0 does not mean every line was
  // marked.
  if (taken.refusal.IsRefused()) {
    return scan;
  }
  if (place == nullptr) {
    scan.unmarkedLines = CountUnmarkedLines(CTextLines(taken.text));
  }
  // Without placement the lists go in as nullptr, not as empty lists, which keeps "not placed"
  // apart from "placed with nothing in doubt".
  scan.json = BuildJsonReport(taken.poem, AnalysePoem(taken.poem, true, &RhymeYoReading()),
                              place != nullptr ? &taken.guessed : nullptr, place != nullptr ? &taken.doubts : nullptr);
  return scan;
}

std::string RefusalText(const CTextRefusal& refusal) {
  return Utf8FromCp1251(refusal.caption) + ": " + Utf8FromCp1251(refusal.text);
}

CTableRow TablePoem(std::string_view bytes, CTextEncoding encoding, const CStressDatabase* place,
                    CLexiconAnswers* answers) {
  const CTakenPoem taken = TakePoem(bytes, encoding, place, answers);
  if (taken.refusal.IsRefused()) {
    CTableRow row;
    row.outcome = CTableRow::EOutcome::Refused;
    row.error = RefusalText(taken.refusal);
    return row;
  }
  CTableRow row = TableRowOf(taken.poem, AnalysePoem(taken.poem, true, &RhymeYoReading()),
                             place != nullptr ? &taken.guessed : nullptr);
  if (place == nullptr) {
    row.unmarkedLines = CountUnmarkedLines(CTextLines(taken.text));
  }
  return row;
}
