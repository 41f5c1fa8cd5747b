#include <gtest/gtest.h>

#include "StressTestSupport.h"
#include "common/StopAsking.h"
#include "support/GlobalState.h"
#include "support/TestSupport.h"

namespace {

class AskStressTest : public testing::Test {
 protected:
  void SetUp() override { CGlobalStateGuard::Reset(); }
  void TearDown() override { CGlobalStateGuard::Reset(); }
};

TEST_F(AskStressTest, ChosenLetterGetsTheMark) {
  CScriptedAsker asker;
  asker.m_letters = {6, 1};
  std::string word = W("молоко");
  AskStress(word);
  EXPECT_EQ(U(word), "молок*о");
  std::string yolka = W("Ёлка");
  AskStress(yolka);
  EXPECT_EQ(U(yolka), "*Ёлка");
  EXPECT_EQ(asker.m_asked, (std::vector<std::string>{"letter " + W("молоко"), "letter " + W("Ёлка")}));
  EXPECT_EQ(g_StopAsking, 0);
}

TEST_F(AskStressTest, ConfirmedWithoutChoiceKeepsAsking) {
  CScriptedAsker asker;
  asker.m_letters = {0, 2};
  std::string first = W("река");
  AskStress(first);
  EXPECT_EQ(U(first), "река");
  EXPECT_EQ(g_StopAsking, 0);
  std::string second = W("река");
  AskStress(second);
  EXPECT_EQ(U(second), "р*ека");
}

TEST_F(AskStressTest, DeclinedStopsFurtherQuestions) {
  CScriptedAsker asker;
  std::string first = W("река");
  AskStress(first);
  EXPECT_EQ(U(first), "река");
  EXPECT_EQ(g_StopAsking, 1);
  asker.m_letters = {2};
  std::string second = W("река");
  AskStress(second);
  EXPECT_EQ(U(second), "река");
  EXPECT_EQ(asker.m_asked.size(), 1U);
}

TEST_F(AskStressTest, WordsOverSixtyFourBytesAreNotAsked) {
  CScriptedAsker asker;
  asker.m_letters = {2, 2};
  std::string longest(64, static_cast<char>(0xE0));
  AskStress(longest);
  EXPECT_EQ(longest.size(), 65U);
  EXPECT_EQ(longest[1], '*');
  std::string tooLong(65, static_cast<char>(0xE0));
  AskStress(tooLong);
  EXPECT_EQ(tooLong, std::string(65, static_cast<char>(0xE0)));
  EXPECT_EQ(asker.m_asked.size(), 1U);
}

TEST_F(AskStressTest, AnswerOutsideTheWordIsIgnored) {
  CScriptedAsker asker;
  asker.m_letters = {7};
  std::string word = W("река");
  AskStress(word);
  EXPECT_EQ(U(word), "река");
}

TEST_F(AskStressTest, WithoutAnAskerNothingHappens) {
  std::string word = W("река");
  AskStress(word);
  EXPECT_EQ(U(word), "река");
  EXPECT_EQ(g_StopAsking, 0);
}

}  // namespace
