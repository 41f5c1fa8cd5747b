#pragma once

#include "common/Settings.h"

// The window's options, reset for a test to every option on and restored when
// the guard ends.
class CSettingsGuard {
 public:
  CSettingsGuard();
  ~CSettingsGuard();
  CSettingsGuard(const CSettingsGuard&) = delete;
  CSettingsGuard& operator=(const CSettingsGuard&) = delete;

  // Back to the options the guard set up.
  static void Reset();

 private:
  CSettings m_saved;
};
