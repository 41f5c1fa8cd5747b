#pragma once

#include <string>

class CArchive;

// The six on/off options and their file "Settings.dat" in the current directory.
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
  std::string m_path;
};

extern CSettings g_Settings;
