// Any bytes as the text of a poem (UTF-8 when valid, cp1251 otherwise): the
// intake refuses it or the analysis and the report run to the end.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "common/MessageSink.h"
#include "meter/PoemSize.h"
#include "verse/Poem.h"

namespace {

class CSilentSink : public CMessageSink {
 public:
  void ShowMessage(const std::string&, const std::string&) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    InitPoemSizes();
    return true;
  }();
  (void)ready;
  CSilentSink sink;
  CScopedMessageSink scope(sink);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  const std::string text = IsValidUtf8(bytes) ? Cp1251FromUtf8(bytes) : bytes;
  CPoem poem;
  if (poem.ReadText(CTextLines(text)) == 1) {
    const std::string report = poem.Analyse();
    if (!report.ends_with("</html>\r\n") || !poem.m_lineResults.empty()) {
      std::abort();
    }
  }
  return 0;
}
