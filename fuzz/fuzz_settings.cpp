// Any bytes as "Settings.dat": the reader stops at the end of the data, and
// what it read is written back (158 bytes, or 182 with the rhyme option on)
// and read again to the same options.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "common/Archive.h"
#include "common/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CSettings settings;
  CArchive load(std::string_view(reinterpret_cast<const char*>(data), size));
  settings.Serialize(load);

  CArchive store;
  settings.Serialize(store);
  CSettings again;
  again.m_findMetre = again.m_findFaults = again.m_drawScheme = again.m_splitSyllables = again.m_countStresses =
      again.m_askStresses = again.m_showRhymes = 7;
  CArchive reload(store.GetBuffer());
  again.Serialize(reload);
  if (again.m_findMetre != settings.m_findMetre || again.m_findFaults != settings.m_findFaults ||
      again.m_drawScheme != settings.m_drawScheme || again.m_splitSyllables != settings.m_splitSyllables ||
      again.m_countStresses != settings.m_countStresses || again.m_askStresses != settings.m_askStresses ||
      again.m_showRhymes != settings.m_showRhymes || reload.Failed() ||
      store.GetBuffer().size() != (settings.m_showRhymes != 0 ? 182U : 158U)) {
    std::abort();
  }
  return 0;
}
