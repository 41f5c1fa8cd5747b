/*
 * Keeps a copy of the options before resetting the shared state. The destructor resets first and
 * then restores, so the old options come back but earlier dictionary words do not.
 */
#include "support/GlobalState.h"

#include "common/StopAsking.h"
#include "stress/StressDatabase.h"

CGlobalStateGuard::CGlobalStateGuard() : m_saved(g_Settings) { Reset(); }

CGlobalStateGuard::~CGlobalStateGuard() {
  Reset();
  g_Settings = m_saved;
}

void CGlobalStateGuard::Reset() {
  g_Settings = CSettings();
  g_StressDatabase.Clear();
  g_StressDatabase.m_path.clear();
  g_StressDatabase.m_lockTimeout = CStressDatabase::kLockTimeout;
  g_StopAsking = 0;
}
