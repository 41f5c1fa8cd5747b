#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "StressTestSupport.h"
#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/LineSource.h"
#include "common/Settings.h"
#include "common/StopAsking.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"
#include "support/PlacementRun.h"
#include "support/RuleOptions.h"
#include "support/SettingsGuard.h"
#include "support/TestSupport.h"

namespace {

class StressPlacementTest : public testing::Test {
 protected:
  CPlacementRun m_run;
  void SetUp() override {
    CSettingsGuard::Reset();
    m_run.m_dictionary.Load(m_dir.Path() / "StressData.txt", m_run.Questions(RuleOptions()));
  }
  void TearDown() override { CSettingsGuard::Reset(); }

  // One placement run over a UTF-8 text, lines joined with CR LF.
  std::string Run(const std::string& utf8) {
    const std::vector<std::string> lines = m_run.PlaceText(CTextLines(W(utf8)), RuleOptions());
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      text += (i > 0 ? "\r\n" : "") + lines[i];
    }
    return U(text);
  }

  CTempDir m_dir;
};

TEST_F(StressPlacementTest, PlaceStressInWordByRule) {
  g_Settings.m_askStresses = 0;
  m_run.m_dictionary.AddWord(W("м*оре"), m_run.Questions(RuleOptions()));
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      // One letter, no vowel: marks dropped.
      {"я", "я"},
      {"*я", "я"},
      {"в*", "в"},
      {"*", ""},
      {"вз*гл", "взгл"},
      // The unstressed words, whole words only.
      {"п*од", "под"},
      {"Под*", "Под"},
      {"ПОД", "ПОД"},
      {"н*а", "на"},
      {"не*", "не"},
      {"*от", "от"},
      {"подарок", "подарок"},
      {"по-моему", "по-моему"},
      // One vowel.
      {"мой", "м*ой"},
      {"МОЙ", "М*ОЙ"},
      {"м*о*й", "м*ой"},
      {"*мой", "м*ой"},
      // ё and Ё.
      {"зелёный", "зел*ёный"},
      {"з*елёный", "зел*ёный"},
      {"Ёлка", "*Ёлка"},
      {"*Ёлка", "*Ёлка"},
      {"ЗЕЛЁНЫЙ", "ЗЕЛ*ЁНЫЙ"},
      // The dictionary.
      {"Море", "М*оре"},
      {"мол*око", "мол*око"},
      {"река", "река"},
  };
  for (const Case& c : cases) {
    std::string word = W(c.in);
    m_run.PlaceWord(word, RuleOptions());
    EXPECT_EQ(U(word), c.out) << c.in;
  }
  EXPECT_EQ(m_run.m_dictionary.GetEntries().size(), 2U);  // мол*око was learnt

  // Every one of the unstressed words, with a mark before it or after it.
  for (const char* unstressed : {"но", "на", "не", "ни", "до", "по", "под", "за", "из", "со", "ли", "же", "от"}) {
    for (const std::string& marked : {"*" + W(unstressed), W(unstressed) + "*"}) {
      std::string word = marked;
      m_run.PlaceWord(word, RuleOptions());
      EXPECT_EQ(U(word), unstressed) << U(marked);
    }
  }
  // Two-letter words with one vowel that are not among them take the mark.
  for (const auto& [in, out] : {std::pair{"во", "в*о"}, {"об", "*об"}, {"ну", "н*у"}}) {
    std::string word = W(in);
    m_run.PlaceWord(word, RuleOptions());
    EXPECT_EQ(U(word), out) << in;
  }
}

TEST_F(StressPlacementTest, PlaceStressesInLineChangesOnlyTheWords) {
  g_Settings.m_askStresses = 0;
  m_run.m_dictionary.AddWord(W("м*оре"), m_run.Questions(RuleOptions()));
  m_run.m_dictionary.AddWord(W("кто-т*о"), m_run.Questions(RuleOptions()));
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"", ""},
      {"я", "я"},
      {"в к* 12", "в к* 12"},  // no vowel: unchanged, marks included
      {"*", "*"},
      {"Я и *я, в*!", "Я и я, в!"},
      {"  Море, (мой) — кто-то; sea 42 Море", "  М*оре, (м*ой) — кто-т*о; sea 42 М*оре"},
      {"«Мой»...", "«М*ой»..."},
      {"мой\tдом ", "м*ой\tд*ом "},
  };
  for (const Case& c : cases) {
    std::string line = W(c.in);
    m_run.PlaceLine(line, RuleOptions());
    EXPECT_EQ(U(line), c.out) << c.in;
  }
}

TEST_F(StressPlacementTest, TextKeepsItsLines) {
  g_Settings.m_askStresses = 0;
  EXPECT_EQ(Run("мой дом\r\nлес\nсад"), "м*ой д*ом\r\nл*ес\r\nс*ад");
  EXPECT_EQ(Run("мой дом\r\n"), "м*ой д*ом\r\n");
  EXPECT_EQ(Run(""), "");
}

TEST_F(StressPlacementTest, QuestionsComeInTextOrderAndTheDictionaryIsSaved) {
  CScriptedAsker asker(m_run.m_questions);
  asker.m_letters = {2, 2, 4};
  EXPECT_EQ(Run("Река и поле,\r\nгора, река"), "Р*ека и п*оле,\r\nгор*а, р*ека");
  EXPECT_EQ(asker.m_asked,
            (std::vector<std::string>{"letter " + W("Река"), "letter " + W("поле"), "letter " + W("гора")}));
  EXPECT_EQ(ReadBytes(m_dir.Path() / "StressData.txt"), W("гор*а\r\nп*оле\r\nр*ека\r\n"));
  // Each question knows its line and where the word stands in it.
  EXPECT_EQ(asker.m_places, (std::vector<std::string>{W("[Река] и поле,"), W("Река и [поле],"), W("[гора], река")}));
  // A question from outside a placement run has no line.
  std::string word = W("вода");
  asker.m_letters = {4};
  AskStress(word, m_run.m_questions);
  EXPECT_EQ(asker.m_places.back(), "");
}

TEST_F(StressPlacementTest, DecliningStopsTheRunButNotTheNext) {
  CScriptedAsker asker(m_run.m_questions);
  asker.m_letters = {-1, 2};
  EXPECT_EQ(Run("река поле гора"), "река поле гора");
  EXPECT_EQ(asker.m_asked, (std::vector<std::string>{"letter " + W("река")}));
  EXPECT_TRUE(m_run.m_questions.stopped);

  asker.m_asked.clear();
  EXPECT_EQ(Run("поле"), "п*оле");
  EXPECT_EQ(asker.m_asked, (std::vector<std::string>{"letter " + W("поле")}));
}

TEST_F(StressPlacementTest, DecliningEndsEveryQuestionOfTheRun) {
  m_run.m_dictionary.AddWord(W("з*амок"), m_run.Questions(RuleOptions()));
  CScriptedAsker asker(m_run.m_questions);
  asker.m_letters = {-1};
  asker.m_forms = {2};
  EXPECT_EQ(Run("река зам*ок"), "река зам*ок");
  EXPECT_EQ(asker.m_asked, (std::vector<std::string>{"letter " + W("река")}));
  EXPECT_EQ(ReadBytes(m_dir.Path() / "StressData.txt"), W("з*амок\r\n"));
}

TEST_F(StressPlacementTest, SavesAfterEveryRunAndNeverAnEmptyDictionary) {
  g_Settings.m_askStresses = 0;
  Run("мой дом");
  EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "StressData.txt"));
  m_run.m_dictionary.AddWord(W("м*оре"), m_run.Questions(RuleOptions()));
  Run("мой дом");
  EXPECT_EQ(ReadBytes(m_dir.Path() / "StressData.txt"), W("м*оре\r\n"));
}

TEST_F(StressPlacementTest, LongLinesKeepTheirEnd) {
  g_Settings.m_askStresses = 0;
  // 255 bytes of words, then "молоко" across the 256-byte mark, then more.
  // 63 words and three blanks fill 255 bytes; "молоко" then crosses the
  // 256-byte mark and stays unmarked with the rest of the line.
  std::string head;
  std::string expectedHead;
  for (int i = 0; i < 63; ++i) {
    head += W("мой ");
    expectedHead += W("м*ой ");
  }
  head += "   ";
  expectedHead += "   ";
  ASSERT_EQ(head.size(), 255U);
  const std::string tail = W("молоко и мой дом") + std::string(300, '.') + W(" сад");
  const std::vector<std::string> lines = m_run.PlaceText(CTextLines(head + tail + "\r\n" + W("лес")), RuleOptions());
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[0], expectedHead + tail);
  EXPECT_EQ(U(lines[1]), "л*ес");

  // A line of one word longer than the buffer stays as it was.
  const std::string giant(400, static_cast<char>(0xEE));
  EXPECT_EQ(m_run.PlaceText(CTextLines(giant), RuleOptions()), std::vector<std::string>{giant});
}

TEST_F(StressPlacementTest, CharactersOutsideCp1251ComeBackInPlace) {
  g_Settings.m_askStresses = 0;
  m_run.m_dictionary.AddWord(W("м*оре"), m_run.Questions(RuleOptions()));
  // An emoji, a Latin letter with a diacritic, an accent after a consonant
  // (it splits the word) and one after a vowel (a stress mark).
  const std::string original = "Море 🌊 и café,\nм\u0301ой дом — мо\u0301й";
  const CLosslessText lossless = Cp1251FromUtf8Lossless(original);
  const std::vector<std::string> lines = m_run.PlaceText(CTextLines(lossless.text), RuleOptions());
  std::string placed;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    placed += (i > 0 ? "\n" : "") + lines[i];
  }
  EXPECT_EQ(Utf8FromCp1251Lossless(placed, lossless.unmapped), "М*оре 🌊 и café,\nм\u0301*ой д*ом — м*ой");
  EXPECT_EQ(Utf8FromCp1251Lossless(RemoveMarks(placed), lossless.unmapped), "Море 🌊 и café,\nм\u0301ой дом — мой");
}

}  // namespace
