/*
 * Keeps the option values in step with their file through a single table that drives defaults,
 * storing, loading and the dialog order. Loading remembers the path first and then feeds the
 * file's bytes to Serialize; saving runs the same Serialize into a buffer and writes that to the
 * remembered path. A new option therefore needs a member and a table row, not new reading or
 * writing code.
 */
#include "common/Settings.h"

#include <array>
#include <filesystem>

#include "common/Archive.h"
#include "common/PathText.h"
#include "common/TextFile.h"

namespace {

std::string SettingsPath() {
  std::error_code error;
  // On failure current_path returns an empty path, which leaves the plain relative name
  // "Settings.dat".
  const std::filesystem::path dir = std::filesystem::current_path(error);
  return Utf8FromPath(dir / "Settings.dat");
}

// The options in the order they are written.
constexpr std::array<COptionField, 7> kOptions = {{
    {"m_checksize", "Пытаться определить размер", &CSettings::m_findMetre, true, false, 3},
    {"m_error", "Пытаться найти место ошибки", &CSettings::m_findFaults, true, false, 4},
    {"m_scheme", "Рисовать схему ударений", &CSettings::m_drawScheme, true, false, 2},
    {"m_syllmake", "Разбивать слова на слоги", &CSettings::m_splitSyllables, true, false, 0},
    {"m_stress", "Считать число ударных слогов", &CSettings::m_countStresses, true, false, 1},
    {"m_strdlg", "Использовать диалог расстановки ударений", &CSettings::m_askStresses, true, false, 5},
    {"m_rhyme", "Рифмы и окончания строк", &CSettings::m_showRhymes, false, true, 6},
}};

// The rows number the options from 0, each once: each option has its place.
constexpr bool RowsArePlaces() {
  // Seven rows, each within 0 to 6 and none taken twice, must fill every place. Rows() relies on
  // this to leave no null pointer in its result.
  std::array<bool, kOptions.size()> taken{};
  for (const COptionField& field : kOptions) {
    if (field.row < 0 || field.row >= static_cast<int>(kOptions.size()) || taken[static_cast<std::size_t>(field.row)]) {
      return false;
    }
    taken[static_cast<std::size_t>(field.row)] = true;
  }
  return true;
}
static_assert(RowsArePlaces());

}  // namespace

std::span<const COptionField> CSettings::Fields() { return kOptions; }

std::vector<const COptionField*> CSettings::Rows() {
  std::vector<const COptionField*> rows(kOptions.size());
  for (const COptionField& field : kOptions) {
    rows[static_cast<std::size_t>(field.row)] = &field;
  }
  return rows;
}

// The delegated constructor sets the defaults first; only then is the object bound to the
// directory that is current at this moment.
CSettings::CSettings() : CSettings(CNoFile{}) { m_path = SettingsPath(); }

CSettings::CSettings(CNoFile) {
  for (const COptionField& option : kOptions) {
    SetOn(option, option.defaultOn);
  }
}

void CSettings::Load() {
  std::error_code ignored;
  Load(ignored);
}

void CSettings::Load(const std::filesystem::path& file) {
  std::error_code ignored;
  Load(file, ignored);
}

bool CSettings::Load(std::error_code& error) { return Load(PathFromUtf8(SettingsPath()), error); }

bool CSettings::Load(const std::filesystem::path& file, std::error_code& error) {
  // Set before reading, so a later Save goes to this file even if it was missing or could not be
  // read.
  m_path = Utf8FromPath(file);
  std::string bytes;
  if (!ReadRegularFile(PathFromUtf8(m_path), bytes, error, kMaxFileBytes)) {
    if (error == std::errc::no_such_file_or_directory) {
      error.clear();
      return true;
    }
    return false;
  }
  CArchive ar(bytes);
  Serialize(ar);
  return true;
}

bool CSettings::Save() {
  CArchive ar;
  Serialize(ar);
  return WriteFileAtomically(PathFromUtf8(m_path), ar.GetBuffer());
}

void CSettings::Serialize(CArchive& ar) {
  if (ar.IsStoring()) {
    ar.WriteString("{");
    for (const COptionField& option : kOptions) {
      if (option.onlyWhenOn && !IsOn(option)) {
        continue;
      }
      SerializeInt(ar, this->*option.member, option.key);
    }
    ar.WriteString("}");
    return;
  }
  std::string key;
  // An option stored only when on is off if its key is absent, so it is reset before the keys are
  // read. Without this, an option already on would stay on after loading a file that lacks it.
  // Data with no readable first string changes nothing.
  if (ar.ReadString(key)) {  // the opening "{", not compared
    for (const COptionField& option : kOptions) {
      if (option.onlyWhenOn) {
        SetOn(option, false);
      }
    }
  }
  if (!ar.ReadString(key)) {
    return;
  }
  while (key != "}") {
    const COptionField* known = nullptr;
    for (const COptionField& option : kOptions) {
      if (key == option.key) {
        known = &option;
      }
    }
    if (known != nullptr) {
      SerializeInt(ar, this->*known->member);
    } else {
      // The value of an unknown key has to be consumed whole, or its contents would be taken for
      // the next keys.
      SkipBlock(ar);
    }
    // Data that ends before "}" stops the loop here; options already read keep their new values
    // and the others stay as they were.
    if (!ar.ReadString(key)) {
      return;
    }
  }
}
