/*
 * Copies the options before resetting them, so the destructor can put them back.
 */
#include "support/SettingsGuard.h"

CSettingsGuard::CSettingsGuard() : m_saved(g_Settings) { Reset(); }

CSettingsGuard::~CSettingsGuard() {
  Reset();
  g_Settings = m_saved;
}

void CSettingsGuard::Reset() { g_Settings = CSettings(); }
