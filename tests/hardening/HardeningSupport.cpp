/*
 * Builds long texts from small pieces and runs a text through reading and, unless it is refused,
 * the rhythm check under the options then in g_Settings.
 */
#include "hardening/HardeningSupport.h"

#include "common/LineSource.h"
#include "common/Settings.h"
#include "common/StopAsking.h"
#include "meter/PoemSize.h"
#include "report/HtmlReport.h"
#include "stress/StressDatabase.h"
#include "support/TestSupport.h"
#include "verse/Poem.h"

std::string Repeat(const std::string& text, std::size_t count) {
  std::string out;
  out.reserve(text.size() * count);
  for (std::size_t i = 0; i < count; ++i) {
    out += text;
  }
  return out;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    text += (i == 0 ? "" : "\r\n") + lines[i];
  }
  return text;
}

CCheckResult CheckRhythm(const std::string& text) {
  CCheckResult result;
  CPoem poem;
  const CTextRefusal refusal = poem.ReadText(CTextLines(text));
  result.accepted = refusal.IsRefused() ? 0 : 1;
  if (result.accepted == 1) {
    result.report = CheckPoem(poem, g_Settings);
  }
  // Counted by the caption, not by accepted: a refusal with an empty caption would give accepted 0
  // and messages 0.
  result.messages = refusal.caption.empty() ? 0 : 1;
  return result;
}
