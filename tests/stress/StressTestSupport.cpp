#include "StressTestSupport.h"

#include <fstream>
#include <iterator>

#include "common/Settings.h"
#include "common/StopAsking.h"
#include "stress/StressDatabase.h"

std::filesystem::path StressData(const std::string& name) { return std::filesystem::path(RITMOVID_STRESS_DATA) / name; }

void ResetStressState() {
  g_StressDatabase.Clear();
  g_StressDatabase.m_path.clear();
  g_StressDatabase.m_lockTimeout = CStressDatabase::kLockTimeout;
  g_Settings.m_strdlg = 1;
  g_StopAsking = 0;
}
