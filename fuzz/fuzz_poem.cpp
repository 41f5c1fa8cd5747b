// Any bytes as the text of a poem, through the intake of the window (UTF-8
// text line by line through the lossless codec) or of the tool (other bytes as
// cp1251): the intake refuses it and keeps no line, or the analysis and the
// report run to the end. The rhymes of the text as typed give one character
// per verse line, and every other input has the report's table of rhymes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "common/Settings.h"
#include "meter/LineEndings.h"
#include "meter/PoemSize.h"
#include "report/HtmlReport.h"
#include "verse/Poem.h"

namespace {

constexpr std::size_t kMaxLines = 300;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] { return true; }();
  (void)ready;
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  std::string text;
  if (IsValidUtf8(bytes)) {
    for (const std::string& line : SplitLines(bytes)) {
      text += Cp1251FromUtf8Lossless(line).text;
      text += "\r\n";
    }
    text.resize(text.size() - 2);
  } else {
    text = bytes;
  }
  const CTextLines lines(text);
  if (lines.Lines().size() > kMaxLines) {
    return 0;
  }
  std::vector<int> verse;
  const CLineEndings typed = FindLineEndings(lines.Lines(), verse);
  const auto verseCount = static_cast<std::size_t>(std::count(verse.begin(), verse.end(), 1));
  if (typed.m_rhymeScheme.size() != verseCount || typed.m_clausulae.size() != verseCount) {
    std::abort();
  }
  CPoem poem;
  if (poem.ReadText(lines).IsRefused()) {
    if (!poem.m_lines.empty()) {
      std::abort();
    }
    return 0;
  }
  CSettings options = g_Settings;
  options.m_showRhymes = static_cast<int>(size % 2);
  const std::string report = CheckPoem(poem, options);
  if (!report.ends_with("</html>\r\n")) {
    std::abort();
  }
  return 0;
}
