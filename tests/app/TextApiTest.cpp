#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Messages.h"
#include "app/TextApi.h"
#include "common/Cp1251.h"
#include "common/Settings.h"
#include "support/SettingsGuard.h"
#include "support/TempDir.h"

namespace {

class TextApiTest : public testing::Test {
 protected:
  // The placed text as the page joins it, and its picked-out words.
  static std::string Joined(const CTextPlacement& placement, std::string* pickedOut = nullptr) {
    std::string text;
    for (std::size_t i = 0; i < placement.lines.size(); ++i) {
      text += i > 0 ? "\n" : "";
      for (const CTextSegment& segment : placement.lines[i]) {
        text += segment.text;
        if (pickedOut != nullptr && segment.kind == CTextWordKind::Unknown) {
          *pickedOut += (pickedOut->empty() ? "" : " ") + segment.text;
        }
      }
    }
    return text;
  }

  CSettingsGuard m_guard;
};

TEST_F(TextApiTest, CheckGivesTheReportOrTheMessage) {
  const std::string poem =
      "Лес*а молч*ат в ночн*ой тиш*и,\nЛун*а плыв*ёт над с*онной мгл*ой,\n"
      "И в*етер сп*ит в густ*ой трав*е,\nЗвезд*а гор*ит в мо*ей рук*е.";
  CSettings options;
  const CTextCheck all = CheckText(poem, options);
  ASSERT_TRUE(all.ok);
  EXPECT_NE(all.report.find("<title>HTML</title>"), std::string::npos);
  EXPECT_NE(all.report.find("Схема"), std::string::npos);
  EXPECT_NE(all.report.find("4-стопный ямб"), std::string::npos);

  options.m_drawScheme = 0;
  EXPECT_EQ(CheckText(poem, options).report.find("Схема"), std::string::npos);
  // The rhyme table only when asked for.
  const std::string withoutRhymes = CheckText(poem, options).report;
  options.m_showRhymes = 1;
  const std::string withRhymes = CheckText(poem, options).report;
  EXPECT_GT(withRhymes.size(), withoutRhymes.size());
  EXPECT_EQ(withRhymes.compare(0, 200, withoutRhymes, 0, 200), 0);
  // The options of the process stay as they were.
  EXPECT_EQ(g_Settings.m_drawScheme, 1);

  const CTextCheck refused = CheckText("Одна строка\nи вторая", options);
  EXPECT_FALSE(refused.ok);
  EXPECT_TRUE(refused.report.empty());
  EXPECT_FALSE(refused.caption.empty());
  EXPECT_FALSE(refused.message.empty());
}

TEST_F(TextApiTest, PlaceCutsLinesIntoWordsAndKeepsForeignCharacters) {
  const CTextPlacement placed = PlaceText("Сосна 🌙 шумит,\r\nя жду стол*ицу — ö\rи кудрымбара", "");
  const std::string joined = Joined(placed);
  EXPECT_EQ(StripText(joined), "Сосна 🌙 шумит,\nя жду столицу — ö\nи кудрымбара");
  ASSERT_EQ(placed.lines.size(), 3U);
  ASSERT_EQ(placed.lines[0].size(), 4U);
  EXPECT_EQ(placed.lines[0][1].text, " 🌙 ");
  EXPECT_EQ(placed.lines[0][1].kind, CTextWordKind::Gap);
  // The user's own mark stays as written.
  ASSERT_EQ(placed.lines[1].size(), 6U);
  EXPECT_EQ(placed.lines[1][4].text, "стол*ицу");
  EXPECT_EQ(placed.lines[1][4].kind, CTextWordKind::Settled);
  // A word the lexicon lacks gets a guess; the metre agrees with it, so it is not in doubt.
  ASSERT_EQ(placed.lines[2].size(), 3U);
  EXPECT_NE(placed.lines[2][2].text.find('*'), std::string::npos);
  EXPECT_EQ(placed.lines[2][2].kind, CTextWordKind::Settled);
  // Where the metre contradicts the guess, the word says it is in doubt.
  const CTextPlacement doubtful = PlaceText("Сосна 🌙 шумит,\r\nя жду стол*ицу — ö\rкудрымбара", "");
  ASSERT_EQ(doubtful.lines[2].size(), 1U);
  EXPECT_EQ(doubtful.lines[2][0].kind, CTextWordKind::Guessed);
}

TEST_F(TextApiTest, PlaceMarksFromTheDictionaryAndAsksNothing) {
  const std::string dictionary = Cp1251FromUtf8("с*осна\r\nшум*ит\r\n");
  const CTextPlacement placed = PlaceText("Сосна шумит, сосн*а шумит", dictionary);
  // A mark in the text that differs from the stored one leaves the stored one.
  EXPECT_EQ(Joined(placed), "С*осна шум*ит, сосн*а шум*ит");
  EXPECT_EQ(placed.dictionary, dictionary);
}

TEST_F(TextApiTest, TeachPutsTheUsersFormOverTheStoredOne) {
  std::string dictionary = TeachText("Сосн*а", "");
  EXPECT_EQ(dictionary, Cp1251FromUtf8("сосн*а\r\n"));
  dictionary = TeachText("с*осна", dictionary);
  EXPECT_EQ(dictionary, Cp1251FromUtf8("с*осна\r\n"));
  dictionary = TeachText("л*уга", dictionary);
  EXPECT_EQ(dictionary, Cp1251FromUtf8("л*уга\r\nс*осна\r\n"));
  // A word without a mark teaches nothing.
  EXPECT_EQ(TeachText("луга", dictionary), dictionary);
}

TEST_F(TextApiTest, ReadDictionaryAddsTheFilesWordsFirst) {
  const std::string current = Cp1251FromUtf8("л*уга\r\nс*осна\r\n");
  struct CCase {
    const char* what;
    std::string file;
    std::string result;
    std::size_t words;
    std::size_t skipped = 0;
  };
  std::string utf16 = "\xFF\xFE";
  for (const char c : std::string("voda\r\n")) {
    utf16 += c;
    utf16 += '\0';
  }
  const std::vector<CCase> cases = {
      {"cp1251, LF, any order and case", Cp1251FromUtf8("Сосн*а\nв*ода\n"),
       Cp1251FromUtf8("в*ода\r\nл*уга\r\nсосн*а\r\n"), 3},
      {"UTF-8 with a byte-order mark", "\xEF\xBB\xBFсосн*а\r\nрек*а\r\n",
       Cp1251FromUtf8("л*уга\r\nрек*а\r\nсосн*а\r\n"), 3},
      {"two marks make a word ambiguous", Cp1251FromUtf8("л*уг*а\r\n"), Cp1251FromUtf8("л*уг*а\r\nс*осна\r\n"), 2},
      {"empty file", "", current, 2},
      // What dict import skips is skipped and counted; the dictionary's own
      // ambiguous form stays.
      {"junk lines", Cp1251FromUtf8("  *з*амок \nв*ода\nб*\nдв*а сл*ова\nводы\n**\n\x98*а\n"),
       Cp1251FromUtf8("в*ода\r\n*з*амок\r\nл*уга\r\nс*осна\r\n"), 4, 5},
      {"a character outside cp1251", "р*ека\nm\xC4\x81*ja\n", Cp1251FromUtf8("л*уга\r\nр*ека\r\nс*осна\r\n"), 3, 1},
      {"UTF-16", utf16, current, 2, 3},
  };
  for (const CCase& c : cases) {
    const CTextDictionary read = ReadDictionaryText(c.file, current);
    EXPECT_EQ(read.bytes, c.result) << c.what;
    EXPECT_EQ(read.words, c.words) << c.what;
    EXPECT_EQ(read.skipped, c.skipped) << c.what;
  }
}

TEST_F(TextApiTest, OfferStopsAtLinesOfTwoSyllablesWithoutAMark) {
  const struct {
    const char* poem;
    int unmarked;
  } cases[] = {
      {"Сн*ег лет*ит\nН*очь ид*ёт", 0},
      {"Снег летит\nН*очь ид*ёт\nВетер спит", 2},
      {"Сон\n\n— 🌙 —\nДом", 0},  // one syllable or none: nothing to place
      {"Тума́н лежит\r\nрека молчит", 1},
  };
  const CSettings options;
  for (const auto& c : cases) {
    const CTextCheck offered = CheckText(c.poem, options, true);
    EXPECT_EQ(offered.unmarkedLines, c.unmarked) << c.poem;
    if (c.unmarked > 0) {
      // Stopped before the check: neither a report nor a refusal, but the question to ask.
      EXPECT_FALSE(offered.ok) << c.poem;
      EXPECT_TRUE(offered.report.empty()) << c.poem;
      EXPECT_EQ(offered.caption, kCheckCaption) << c.poem;
      EXPECT_EQ(offered.message, kPlaceFirstQuestion) << c.poem;
    }
    // Without the offer the poem is checked as it stands.
    const CTextCheck plain = CheckText(c.poem, options);
    EXPECT_EQ(plain.unmarkedLines, 0) << c.poem;
    EXPECT_TRUE(plain.ok || !plain.caption.empty()) << c.poem;
  }
}

TEST_F(TextApiTest, StripRemovesEveryMark) { EXPECT_EQ(StripText("М*оре 🌙 шум*ит, мо́ре\n*"), "Море 🌙 шумит, море\n"); }

}  // namespace

TEST_F(TextApiTest, RefusalNamesTheLineAndTheMarksColumn) {
  const struct {
    const char* poem;
    int line;
    int column;  // UTF-16 code units, as the page's text area counts them
  } cases[] = {
      {"Л*ес\nв*ода\nм*оре\nт*уча *\n", 3, 6},
      {"Л*ес\nв*ода\n🌙 м*оре к*\nт*уча\n", 2, 10},  // the moon is two code units
      {"Л*ес\nв*ода\n", -1, -1},                    // too few lines: no place
  };
  for (const auto& c : cases) {
    const CTextCheck check = CheckText(c.poem, CSettings());
    EXPECT_FALSE(check.ok) << c.poem;
    EXPECT_EQ(check.line, c.line) << c.poem;
    EXPECT_EQ(check.column, c.column) << c.poem;
  }
}

// What the page says beyond the refusal, and whether a placement had anything
// to place, come from the core: the page keeps no vowel rules.
TEST_F(TextApiTest, HintOfTooFewVerseLinesAndLinesWithoutVowels) {
  const struct {
    const char* poem;
    const char* hint;
    int verseLines;
  } cases[] = {
      {"Snow falls\non the hill\nand the wind\nis still",
       "Ни в одной строке нет русской гласной: считаются только строки с ними.", 0},
      {"Снег идёт\non the hill\nand the wind\nгде-то там", "Строк с русскими гласными — 2: считаются только они.", 2},
      {"Снег идёт\nи вьюга\n", "", 2},  // too few lines at all: nothing more to say
      {"", "", 0},
  };
  for (const auto& c : cases) {
    const CTextCheck check = CheckText(c.poem, CSettings());
    EXPECT_FALSE(check.ok) << c.poem;
    EXPECT_EQ(check.hint, c.hint) << c.poem;
    EXPECT_EQ(PlaceText(c.poem, "").verseLines, c.verseLines) << c.poem;
  }
}

// One tip for each reason of doubt, and one for a word without a mark: the
// windows and the page show these, never texts of their own.
TEST(DoubtTip, EveryReasonHasItsOwnTip) {
  const std::string_view tips[] = {DoubtTip(false, EStressDoubt::kNone), DoubtTip(true, EStressDoubt::kNone),
                                   DoubtTip(true, EStressDoubt::kUnknown), DoubtTip(true, EStressDoubt::kHomograph),
                                   DoubtTip(true, EStressDoubt::kAgainstMetre)};
  for (std::size_t i = 0; i < std::size(tips); ++i) {
    EXPECT_TRUE(tips[i].starts_with("Ударение") || tips[i].starts_with("Слова нет")) << tips[i];
    for (std::size_t j = 0; j < i; ++j) {
      EXPECT_NE(tips[i], tips[j]);
    }
  }
  EXPECT_EQ(DoubtTip(true, EStressDoubt::kUnknown),
            "Слова нет в словаре: ударение угадано. Щёлкните по ударной гласной, если оно стоит не там.");
}
