// Placement keeps the endings of a poem's lines: a word the lexicon lacks is
// not stressed on its last syllable only to give the line one more foot.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "common/Settings.h"
#include "stress/StressPlacement.h"
#include "support/PlacementRun.h"

namespace {

const CStressOptions kNoQuestions{false, true};

class LineEndingPlacementTest : public ::testing::Test {
 protected:
  CPlacementRun m_run;
  void SetUp() override {
    m_run.m_dictionary.Clear();
    m_run.m_dictionary.m_path.clear();
    g_Settings.m_askStresses = 1;
  }
  void TearDown() override { m_run.m_dictionary.Clear(); }

  std::vector<std::string> Place(const std::string& utf8) {
    std::vector<std::string> lines = m_run.PlaceText(CTextLines(Cp1251FromUtf8(utf8)), kNoQuestions);
    for (std::string& line : lines) {
      line = Utf8FromCp1251(line);
    }
    return lines;
  }
};

// Composed for this test; бурдамочку and шелкарочку are made up.
TEST_F(LineEndingPlacementTest, AGuessedWordKeepsTheDactylicEndingOfItsPosition) {
  const std::vector<std::string> lines = Place(
      "Мы пошли по тихой улице,\nГде шумел весёлый сад,\nТам купили мы бурдамочку,\nЧтоб порадовать ребят.\n"
      "Принесли домой шелкарочку,\nПоложили у окна.");
  ASSERT_EQ(lines.size(), 6U);
  EXPECT_NE(lines[2].find("бурд*амочку"), std::string::npos) << lines[2];
  EXPECT_NE(lines[4].find("шелк*арочку"), std::string::npos) << lines[4];
}

// Endings that no word stresses on their last vowel stay unstressed there.
TEST_F(LineEndingPlacementTest, AnEndingThatNeverCarriesTheStress) {
  const std::vector<std::string> lines =
      Place("Над рекой туманы стелются,\nЗа горой горит заря,\nИ над полем кружевалами\nЛьётся песня втихаря.");
  ASSERT_EQ(lines.size(), 4U);
  EXPECT_EQ(lines[2].find("кружевалам*и"), std::string::npos) << lines[2];
  // The present of a verb in -ывать, -еть, -ять: пушмыгивает and зелобеет are made up.
  const std::vector<std::string> verbs = Place(
      "Над речкой ветер прошумел,\nИ день над лесом догорал,\nА кот на лавке пушмыгивает,\nИ сад в тумане "
      "зелобеет.");
  ASSERT_EQ(verbs.size(), 4U);
  EXPECT_EQ(verbs[2].find("пушмыгива*ет"), std::string::npos) << verbs[2];
  EXPECT_EQ(verbs[3].find("зелобе*ет"), std::string::npos) << verbs[3];
  // Nor is the е of -ывается, -ивается before its -ся.
  const std::vector<std::string> reflexive = Place(
      "Над речкой ветер прошумел,\nИ день над лесом догорал,\nА кот на лавке пушмыгивается,\nИ сад в тумане "
      "засыпал.");
  ASSERT_EQ(reflexive.size(), 4U);
  EXPECT_EQ(reflexive[2].find("пушмыгива*ется"), std::string::npos) << reflexive[2];
}

}  // namespace
