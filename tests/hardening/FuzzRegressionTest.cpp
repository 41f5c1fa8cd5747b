// Inputs the fuzz targets found, reduced to what shows the fault.
#include <gtest/gtest.h>

#include "hardening/HardeningSupport.h"
#include "stress/StressDatabase.h"
#include "support/GlobalState.h"
#include "support/RuleOptions.h"
#include "support/TestSupport.h"

namespace {

// Keys that differ only in bytes outside the alphabet compare equal; taking
// the new form must take its key too, or the entry is found by a key that
// the file no longer holds.
TEST(FuzzRegression, NewFormOfAnEqualKeyTakesItsKey) {
  CGlobalStateGuard guard;
  CScriptedAsker asker;
  asker.m_forms = {2};
  CStressDatabase database;
  database.AddWord(W("м*оре1"), RuleOptions());
  database.AddWord(W("мор*е2"), RuleOptions());
  ASSERT_EQ(asker.Count("form"), 1);
  ASSERT_EQ(database.GetEntries().size(), 1U);
  EXPECT_EQ(database.GetEntries()[0].m_marked, W("мор*е2"));
  EXPECT_EQ(database.GetEntries()[0].m_plain, W("море2"));

  std::string word = W("Море2");
  database.PlaceStress(word, RuleOptions());
  EXPECT_EQ(word, W("Мор*е2"));
  EXPECT_EQ(asker.Count("letter"), 0);
}

}  // namespace
