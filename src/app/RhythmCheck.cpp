/*
 * Checks a poem in one or two passes: RunCheckCommand first lets CheckRhythm stop at unmarked
 * lines, then asks its question and checks again without the offer.
 */
#include "app/RhythmCheck.h"

#include "app/EditorText.h"
#include "app/RhymeReading.h"
#include "report/HtmlReport.h"
#include "stress/StressPlacement.h"
#include "verse/Poem.h"

CRhythmCheck CheckRhythm(const CLineSource& lines, const CSettings& options, bool offerPlacement) {
  CRhythmCheck check;
  // Counted before the poem is read, so unmarked lines bring the offer even for a text that would
  // be refused.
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
  check.report = CheckPoem(poem, options, &RhymeYoReading());
  poem.Clear();
  return check;
}

CCheckCommand RunCheckCommand(std::string_view utf8, const CSettings& options, CCheckQuestion* question) {
  CCheckCommand command;
  command.text = std::string(utf8);
  command.check = CheckRhythm(CEditorText(command.text), options, question != nullptr);
  if (command.check.result == CRhythmCheck::EResult::PlaceFirst) {
    // question is not null here: PlaceFirst comes only from a check with the offer on, which needs
    // a question.
    if (question->AskPlaceFirst(command.check.unmarkedLines)) {
      command.text = question->PlaceFirst();
    }
    command.check = CheckRhythm(CEditorText(command.text), options, false);
  }
  return command;
}
