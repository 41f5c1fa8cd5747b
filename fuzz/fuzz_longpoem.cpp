// Any bytes as the stanza of a long poem: its lines are repeated, each copy
// a little changed, up to the most lines a poem may have, so that the
// analysis of many thousand lines is searched for work that grows faster than
// the text (run with -timeout). The intake refuses the text or the report
// runs to its end.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "common/LineSource.h"
#include "common/Settings.h"
#include "report/HtmlReport.h"
#include "verse/Poem.h"
#include "verse/PoemLimits.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) {
    return 0;
  }
  // The first two bytes choose how many lines the poem has, up to the limit.
  const int wanted = (data[0] << 8 | data[1]) % kMaxPoemLines + 1;
  const std::vector<std::string> stanza = SplitLines(std::string(reinterpret_cast<const char*>(data) + 2, size - 2));
  std::string text;
  for (int i = 0; i < wanted; ++i) {
    std::string line = stanza[static_cast<std::size_t>(i) % stanza.size()];
    // Every seventh copy loses its last byte: the poem is not one stanza repeated.
    if (i % 7 == 6 && !line.empty()) {
      line.pop_back();
    }
    text += line;
    text += "\r\n";
  }
  const CTextLines lines(text);
  CPoem poem;
  if (poem.ReadText(lines).IsRefused()) {
    if (!poem.m_lines.empty()) {
      std::abort();
    }
    return 0;
  }
  CSettings options = g_Settings;
  options.m_showRhymes = data[0] & 1;
  const std::string report = CheckPoem(poem, options);
  if (!report.ends_with("</html>\r\n")) {
    std::abort();
  }
  return 0;
}
