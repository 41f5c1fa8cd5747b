#pragma once

#include <string>

class CArchive;

// The on/off options and their file "Settings.dat" in the current directory.
// The seventh, m_rhyme, is off by default and stands in the file only when
// it is on, after the six: a file with it off has the bytes of a six-option
// file, and a reader that knows six skips it as an unknown key.
class CSettings {
 public:
  CSettings();
  virtual ~CSettings() = default;

  // Reads the file if it can be opened; keeps the current values otherwise.
  void Load();
  // Writes the file whole or not at all; returns false when it could not be written.
  bool Save();
  void Serialize(CArchive& ar);

  int m_checksize = 1;
  int m_error = 1;
  int m_scheme = 1;
  int m_syllmake = 1;
  int m_stress = 1;
  int m_strdlg = 1;
  int m_rhyme = 0;  // the report's table of rhymes and line endings
  std::string m_path;
};

extern CSettings g_Settings;
