/*
 * Drives AskStress with scripted answers and checks the word it edits in place, the questions put
 * and the stopped flag. The flag lives in m_run.m_questions and carries over from one call to the
 * next, so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include "StressTestSupport.h"
#include "common/StopAsking.h"
#include "support/PlacementRun.h"
#include "support/SettingsGuard.h"
#include "support/TestSupport.h"

namespace {

class AskStressTest : public testing::Test {
 protected:
  CPlacementRun m_run;
  void SetUp() override { CSettingsGuard::Reset(); }
  void TearDown() override { CSettingsGuard::Reset(); }
};

TEST_F(AskStressTest, ChosenLetterGetsTheMark) {
  CScriptedAsker asker(m_run.m_questions);
  // Answers are letter numbers counted from 1, used in order, and the mark goes before the chosen
  // letter: 6 in молоко gives молок*о.
  asker.m_letters = {6, 1};
  std::string word = W("молоко");
  AskStress(word, m_run.m_questions);
  EXPECT_EQ(U(word), "молок*о");
  std::string yolka = W("Ёлка");
  AskStress(yolka, m_run.m_questions);
  EXPECT_EQ(U(yolka), "*Ёлка");
  EXPECT_EQ(asker.m_asked, (std::vector<std::string>{"letter " + W("молоко"), "letter " + W("Ёлка")}));
  EXPECT_FALSE(m_run.m_questions.stopped);
}

TEST_F(AskStressTest, ConfirmedWithoutChoiceKeepsAsking) {
  CScriptedAsker asker(m_run.m_questions);
  // Zero confirms without choosing: the word stays bare but stopped stays false, so the next call
  // still asks and takes the 2.
  asker.m_letters = {0, 2};
  std::string first = W("река");
  AskStress(first, m_run.m_questions);
  EXPECT_EQ(U(first), "река");
  EXPECT_FALSE(m_run.m_questions.stopped);
  std::string second = W("река");
  AskStress(second, m_run.m_questions);
  EXPECT_EQ(U(second), "р*ека");
}

TEST_F(AskStressTest, DeclinedStopsFurtherQuestions) {
  CScriptedAsker asker(m_run.m_questions);
  std::string first = W("река");
  AskStress(first, m_run.m_questions);
  EXPECT_EQ(U(first), "река");
  EXPECT_TRUE(m_run.m_questions.stopped);
  // The script was empty for the first word, which counts as declining. This answer would mark the
  // second word if it were asked, so the bare word and the single recorded question show that it
  // was not.
  asker.m_letters = {2};
  std::string second = W("река");
  AskStress(second, m_run.m_questions);
  EXPECT_EQ(U(second), "река");
  EXPECT_EQ(asker.m_asked.size(), 1U);
}

TEST_F(AskStressTest, WordsOverSixtyFourBytesAreNotAsked) {
  CScriptedAsker asker(m_run.m_questions);
  asker.m_letters = {2, 2};
  // The limit is inclusive: 64 bytes are still asked about and grow to 65 with the mark, while a
  // 65-byte word comes back unchanged.
  std::string longest(64, static_cast<char>(0xE0));
  AskStress(longest, m_run.m_questions);
  EXPECT_EQ(longest.size(), 65U);
  EXPECT_EQ(longest[1], '*');
  std::string tooLong(65, static_cast<char>(0xE0));
  AskStress(tooLong, m_run.m_questions);
  EXPECT_EQ(tooLong, std::string(65, static_cast<char>(0xE0)));
  EXPECT_EQ(asker.m_asked.size(), 1U);
}

TEST_F(AskStressTest, AnswerOutsideTheWordIsIgnored) {
  CScriptedAsker asker(m_run.m_questions);
  asker.m_letters = {7};
  std::string word = W("река");
  AskStress(word, m_run.m_questions);
  EXPECT_EQ(U(word), "река");
}

TEST_F(AskStressTest, WithoutAnAskerNothingHappens) {
  // No asker is attached here, and unlike a declined question this leaves stopped false.
  std::string word = W("река");
  AskStress(word, m_run.m_questions);
  EXPECT_EQ(U(word), "река");
  EXPECT_FALSE(m_run.m_questions.stopped);
}

}  // namespace
