#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Cp1251.h"
#include "common/Settings.h"
#include "support/SettingsGuard.h"
#include "support/TempDir.h"
#include "web/WebCore.h"

namespace {

class WebCoreTest : public testing::Test {
 protected:
  // The placed text as the page joins it, and its picked-out words.
  static std::string Joined(const CWebPlacement& placement, std::string* pickedOut = nullptr) {
    std::string text;
    for (std::size_t i = 0; i < placement.lines.size(); ++i) {
      // The break goes before each line except the first, so the joined text has no extra break at
      // its end.
      text += i > 0 ? "\n" : "";
      for (const CWebSegment& segment : placement.lines[i]) {
        text += segment.text;
        if (pickedOut != nullptr && segment.kind == CWebWordKind::Unknown) {
          *pickedOut += (pickedOut->empty() ? "" : " ") + segment.text;
        }
      }
    }
    return text;
  }

  // A fixture object is made for each test, so the guard's lifetime spans one test body.
  CSettingsGuard m_guard;
};

TEST_F(WebCoreTest, CheckGivesTheReportOrTheMessage) {
  // Each line has eight syllables with stress on the 2nd, 4th, 6th and 8th, which is what the
  // report must name as four-foot iambic.
  const std::string poem =
      "Лес*а молч*ат в ночн*ой тиш*и,\nЛун*а плыв*ёт над с*онной мгл*ой,\n"
      "И в*етер сп*ит в густ*ой трав*е,\nЗвезд*а гор*ит в мо*ей рук*е.";
  CSettings options;
  const CWebCheck all = WebCheck(poem, options);
  ASSERT_TRUE(all.ok);
  EXPECT_NE(all.report.find("<title>HTML</title>"), std::string::npos);
  EXPECT_NE(all.report.find("Схема"), std::string::npos);
  EXPECT_NE(all.report.find("4-стопный ямб"), std::string::npos);

  options.m_drawScheme = 0;
  EXPECT_EQ(WebCheck(poem, options).report.find("Схема"), std::string::npos);
  // The rhyme table only when asked for.
  const std::string withoutRhymes = WebCheck(poem, options).report;
  options.m_showRhymes = 1;
  const std::string withRhymes = WebCheck(poem, options).report;
  EXPECT_GT(withRhymes.size(), withoutRhymes.size());
  // The table must add to the report without changing how it begins: the first 200 bytes are the
  // same with and without it. The scheme is off in both reports, so m_showRhymes is their only
  // difference.
  EXPECT_EQ(withRhymes.compare(0, 200, withoutRhymes, 0, 200), 0);
  // The options of the process stay as they were.
  EXPECT_EQ(g_Settings.m_drawScheme, 1);

  // Two lines are too few for a poem. A refusal fills caption and message and leaves the report
  // empty.
  const CWebCheck refused = WebCheck("Одна строка\nи вторая", options);
  EXPECT_FALSE(refused.ok);
  EXPECT_TRUE(refused.report.empty());
  EXPECT_FALSE(refused.caption.empty());
  EXPECT_FALSE(refused.message.empty());
}

TEST_F(WebCoreTest, PlaceCutsLinesIntoWordsAndKeepsForeignCharacters) {
  const CWebPlacement placed = WebPlace("Сосна 🌙 шумит,\r\nя жду стол*ицу — ö\rи кудрымбара", "");
  const std::string joined = Joined(placed);
  EXPECT_EQ(WebStrip(joined), "Сосна 🌙 шумит,\nя жду столицу — ö\nи кудрымбара");
  ASSERT_EQ(placed.lines.size(), 3U);
  ASSERT_EQ(placed.lines[0].size(), 4U);
  EXPECT_EQ(placed.lines[0][1].text, " 🌙 ");
  EXPECT_EQ(placed.lines[0][1].kind, CWebWordKind::Gap);
  // The user's own mark stays as written.
  ASSERT_EQ(placed.lines[1].size(), 6U);
  EXPECT_EQ(placed.lines[1][4].text, "стол*ицу");
  EXPECT_EQ(placed.lines[1][4].kind, CWebWordKind::Settled);
  // A word the lexicon lacks gets a guess; the metre agrees with it, so it is not in doubt.
  ASSERT_EQ(placed.lines[2].size(), 3U);
  EXPECT_NE(placed.lines[2][2].text.find('*'), std::string::npos);
  EXPECT_EQ(placed.lines[2][2].kind, CWebWordKind::Settled);
  // Where the metre contradicts the guess, the word says it is in doubt.
  const CWebPlacement doubtful = WebPlace("Сосна 🌙 шумит,\r\nя жду стол*ицу — ö\rкудрымбара", "");
  ASSERT_EQ(doubtful.lines[2].size(), 1U);
  EXPECT_EQ(doubtful.lines[2][0].kind, CWebWordKind::Guessed);
}

TEST_F(WebCoreTest, PlaceMarksFromTheDictionaryAndAsksNothing) {
  const std::string dictionary = Cp1251FromUtf8("с*осна\r\nшум*ит\r\n");
  // The stored form is lower case, yet it also marks the capitalised word, whose capital is kept.
  const CWebPlacement placed = WebPlace("Сосна шумит, сосн*а шумит", dictionary);
  // A mark in the text that differs from the stored one leaves the stored one.
  EXPECT_EQ(Joined(placed), "С*осна шум*ит, сосн*а шум*ит");
  EXPECT_EQ(placed.dictionary, dictionary);
}

TEST_F(WebCoreTest, TeachPutsTheUsersFormOverTheStoredOne) {
  std::string dictionary = WebTeach("Сосн*а", "");
  EXPECT_EQ(dictionary, Cp1251FromUtf8("сосн*а\r\n"));
  dictionary = WebTeach("с*осна", dictionary);
  // The new form replaces the old entry instead of joining it, since both are the same word once
  // the marks are ignored. The next word then goes in front of it, in sorted order.
  EXPECT_EQ(dictionary, Cp1251FromUtf8("с*осна\r\n"));
  dictionary = WebTeach("л*уга", dictionary);
  EXPECT_EQ(dictionary, Cp1251FromUtf8("л*уга\r\nс*осна\r\n"));
  // A word without a mark teaches nothing.
  EXPECT_EQ(WebTeach("луга", dictionary), dictionary);
}

TEST_F(WebCoreTest, ReadDictionaryAddsTheFilesWordsFirst) {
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
    const CWebDictionary read = WebReadDictionary(c.file, current);
    EXPECT_EQ(read.bytes, c.result) << c.what;
    EXPECT_EQ(read.words, c.words) << c.what;
    EXPECT_EQ(read.skipped, c.skipped) << c.what;
  }
}

TEST_F(WebCoreTest, OfferStopsAtLinesOfTwoSyllablesWithoutAMark) {
  // A line counts when it has at least two syllables and no mark. In the second poem the first and
  // third lines do, giving 2; in the last, the acute in the first line is a mark, so only the
  // second counts.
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
    const CWebCheck offered = WebCheck(c.poem, options, true);
    EXPECT_EQ(offered.unmarkedLines, c.unmarked) << c.poem;
    if (c.unmarked > 0) {
      // Stopped before the check: neither a report nor a refusal.
      EXPECT_FALSE(offered.ok) << c.poem;
      EXPECT_TRUE(offered.report.empty()) << c.poem;
      EXPECT_TRUE(offered.caption.empty()) << c.poem;
    }
    // Without the offer the poem is checked as it stands.
    const CWebCheck plain = WebCheck(c.poem, options);
    // The count is filled only when the offer is asked for, so 0 here does not mean that the lines
    // have marks.
    EXPECT_EQ(plain.unmarkedLines, 0) << c.poem;
    EXPECT_TRUE(plain.ok || !plain.caption.empty()) << c.poem;
  }
}

// Both forms of mark go, the star and the combining acute. A star alone on the last line leaves
// that line empty, and the break before it stays.
TEST_F(WebCoreTest, StripRemovesEveryMark) { EXPECT_EQ(WebStrip("М*оре 🌙 шум*ит, мо́ре\n*"), "Море 🌙 шумит, море\n"); }

}  // namespace
