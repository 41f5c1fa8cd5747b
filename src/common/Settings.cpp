#include "common/Settings.h"

#include <array>
#include <filesystem>

#include "common/Archive.h"
#include "common/PathText.h"
#include "common/TextFile.h"

namespace {

std::string SettingsPath() {
  std::error_code error;
  const std::filesystem::path dir = std::filesystem::current_path(error);
  return Utf8FromPath(dir / "Settings.dat");
}

struct COptionKey {
  const char* key;
  int CSettings::*option;
};

// The options in the order they are written.
constexpr std::array<COptionKey, 7> kOptions = {{
    {"m_checksize", &CSettings::m_checksize},
    {"m_error", &CSettings::m_error},
    {"m_scheme", &CSettings::m_scheme},
    {"m_syllmake", &CSettings::m_syllmake},
    {"m_stress", &CSettings::m_stress},
    {"m_strdlg", &CSettings::m_strdlg},
    {"m_rhyme", &CSettings::m_rhyme},
}};

}  // namespace

CSettings g_Settings;

CSettings::CSettings() : m_path(SettingsPath()) {}

void CSettings::Load() {
  m_path = SettingsPath();
  std::string bytes;
  if (!ReadWholeFile(PathFromUtf8(m_path), bytes)) {
    return;
  }
  CArchive ar(bytes);
  Serialize(ar);
}

bool CSettings::Save() {
  CArchive ar;
  Serialize(ar);
  return WriteFileAtomically(PathFromUtf8(m_path), ar.GetBuffer());
}

void CSettings::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteString("{");
    for (const COptionKey& option : kOptions) {
      if (option.option == &CSettings::m_rhyme && m_rhyme == 0) {
        continue;
      }
      SerializeInt(ar, this->*option.option, option.key);
    }
    ar.WriteString("}");
    return;
  }
  std::string key;
  if (ar.ReadString(key)) {  // the opening "{", not compared
    m_rhyme = 0;             // written only when on
  }
  if (!ar.ReadString(key)) {
    return;
  }
  while (key != "}") {
    const COptionKey* known = nullptr;
    for (const COptionKey& option : kOptions) {
      if (key == option.key) {
        known = &option;
      }
    }
    if (known != nullptr) {
      SerializeInt(ar, this->*known->option);
    } else {
      SkipBlock(ar);
    }
    if (!ar.ReadString(key)) {
      return;
    }
  }
}
