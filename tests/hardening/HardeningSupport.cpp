#include "hardening/HardeningSupport.h"

#include "common/LineSource.h"
#include "common/Settings.h"
#include "common/StopAsking.h"
#include "meter/PoemSize.h"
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
  InitPoemSizes();
  CRecordingSink sink;
  CCheckResult result;
  CPoem poem;
  result.accepted = poem.ReadText(CTextLines(text));
  if (result.accepted == 1) {
    result.report = poem.Analyse(g_Settings);
  }
  result.messages = static_cast<int>(sink.m_messages.size());
  return result;
}
