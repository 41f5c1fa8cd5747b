#pragma once

#include <cstddef>
#include <filesystem>
#include <span>
#include <string>
#include <system_error>
#include <vector>

class CArchive;
class CSettings;

// One on/off option: its key in "Settings.dat" (the member's name there), its
// label in the options dialog (UTF-8), its default and its row in the dialog.
struct COptionField {
  const char* key;
  const char* label;
  int CSettings::*member;
  bool defaultOn;
  bool onlyWhenOn;  // stands in the file only when on, after the others
  int row;          // the row of its check box in the options dialog, from 0
};

// The on/off options and their file "Settings.dat" in the current directory.
// The seventh, m_rhyme, is off by default and stands in the file only when
// it is on, after the six: a file with it off has the bytes of a six-option
// file, and a reader that knows six skips it as an unknown key.
class CSettings {
 public:
  CSettings();
  // The defaults, bound to no file: for a program that keeps its options
  // elsewhere (the page).
  struct CNoFile {};
  explicit CSettings(CNoFile);
  virtual ~CSettings() = default;

  // The most "Settings.dat" may hold (it holds some 180 bytes); a larger
  // file is not read.
  static constexpr std::size_t kMaxFileBytes = std::size_t{1} << 20;

  // Reads "Settings.dat" of the current directory, or file, if it is a
  // regular file of at most kMaxFileBytes; keeps the current values otherwise
  // (a pipe or a device is never waited on). Save writes where it read.
  void Load();
  void Load(const std::filesystem::path& file);
  // The same; false, with error saying why, when a file is there and was not
  // read. A missing file is no failure.
  bool Load(std::error_code& error);
  bool Load(const std::filesystem::path& file, std::error_code& error);
  // Writes the file whole or not at all; returns false when it could not be written.
  bool Save();
  void Serialize(CArchive& ar);

  // The table of the options in the order of the file; every front end, the
  // file and the dialogs read it rather than naming the options.
  static std::span<const COptionField> Fields();
  // The same in the order of the dialog's rows.
  static std::vector<const COptionField*> Rows();

  bool IsOn(const COptionField& field) const { return this->*field.member != 0; }
  void SetOn(const COptionField& field, bool on) { this->*field.member = on ? 1 : 0; }

  // Defaults from the table. "Settings.dat" names each by its key (Fields):
  // m_checksize, m_error, m_scheme, m_syllmake, m_stress, m_strdlg, m_rhyme.
  int m_findMetre{};       // find the metre
  int m_findFaults{};      // find where the rhythm breaks
  int m_drawScheme{};      // draw the stress scheme
  int m_splitSyllables{};  // split the words into syllables
  int m_countStresses{};   // count the stressed syllables
  int m_askStresses{};     // ask which syllable is stressed
  int m_showRhymes{};      // the report's table of rhymes and line endings
  std::string m_path;
};

extern CSettings g_Settings;
