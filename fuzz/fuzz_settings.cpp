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
  again.m_checksize = again.m_error = again.m_scheme = again.m_syllmake = again.m_stress = again.m_strdlg =
      again.m_rhyme = 7;
  CArchive reload(store.GetBuffer());
  again.Serialize(reload);
  if (again.m_checksize != settings.m_checksize || again.m_error != settings.m_error ||
      again.m_scheme != settings.m_scheme || again.m_syllmake != settings.m_syllmake ||
      again.m_stress != settings.m_stress || again.m_strdlg != settings.m_strdlg || again.m_rhyme != settings.m_rhyme ||
      reload.Failed() || store.GetBuffer().size() != (settings.m_rhyme != 0 ? 182U : 158U)) {
    std::abort();
  }
  return 0;
}
