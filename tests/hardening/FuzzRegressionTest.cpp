// Inputs the fuzz targets found, reduced to what shows the fault.
#include <gtest/gtest.h>

#include "hardening/HardeningSupport.h"
#include "stress/StressDatabase.h"
#include "support/PlacementRun.h"
#include "support/RuleOptions.h"
#include "support/SettingsGuard.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"

namespace {

// Keys that differ only in bytes outside the alphabet compare equal; taking
// the new form must take its key too, or the entry is found by a key that
// the file no longer holds. Only the lines of a file can bring such words in.
TEST(FuzzRegression, NewFormOfAnEqualKeyTakesItsKey) {
  CPlacementRun run;
  CSettingsGuard guard;
  CTempDir dir;
  WriteBytes(dir / "StressData.txt", W("м*оре1\r\nмор*е2\r\n"));
  CScriptedAsker asker(run.m_questions);
  asker.m_forms = {2};
  CStressDatabase database;
  database.Load(dir / "StressData.txt", run.Questions(RuleOptions()));
  ASSERT_EQ(asker.Count("form"), 1);
  ASSERT_EQ(database.GetEntries().size(), 1U);
  EXPECT_EQ(database.GetEntries()[0].m_marked, W("мор*е2"));
  EXPECT_EQ(database.GetEntries()[0].m_plain, W("море2"));
  ASSERT_TRUE(database.Save());
  EXPECT_EQ(ReadBytes(dir / "StressData.txt"), W("мор*е2\r\n"));
}

}  // namespace
