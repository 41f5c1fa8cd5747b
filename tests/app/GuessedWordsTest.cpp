/*
 * Checks how guessed words are found in the editor's text, how a click moves a stress mark, and
 * how a corrected word enters the dictionary. The tables are written in UTF-8 and converted where
 * the core's cp1251 is expected. Starts, lengths and click positions count UTF-16 code units, as
 * an edit field does, so an emoji takes two. One test runs a real placement and compares its
 * guesses with the text cut out by the spans.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/EditorText.h"
#include "app/GuessedWords.h"
#include "app/Placement.h"
#include "common/Cp1251.h"
#include "common/Letters.h"
#include "stress/Lexicon.h"
#include "stress/PlacementContext.h"
#include "stress/StressDatabase.h"

namespace {

// Guessed words are handed over in the core's encoding, while the tables hold UTF-8.
std::vector<std::string> Cp1251(const std::vector<std::string>& utf8) {
  std::vector<std::string> words;
  for (const std::string& word : utf8) {
    words.push_back(Cp1251FromUtf8(word));
  }
  return words;
}

// The text as an edit field holds it; the tests' texts are valid UTF-8.
std::u16string Utf16(const std::string& utf8) {
  std::u16string text;
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    // The lead byte tells the length of the sequence: below 0x80 one byte, below 0xE0 two, below
    // 0xF0 three, otherwise four.
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // The shift leaves the lead byte's payload bits: for two bytes 0x7F >> 2 is 0x1F, for four
    // bytes 0x07.
    char32_t cp = length == 1 ? lead : lead & (0x7FU >> length);
    for (std::size_t k = 1; k < length; ++k) {
      cp = (cp << 6U) | (static_cast<unsigned char>(utf8[i + k]) & 0x3FU);
    }
    if (cp >= 0x10000) {
      // A surrogate pair. U+1F600 less 0x10000 is 0xF600, which gives 0xD83D and 0xDE00.
      text += static_cast<char16_t>(0xD800 + ((cp - 0x10000) >> 10U));
      text += static_cast<char16_t>(0xDC00 + ((cp - 0x10000) & 0x3FFU));
    } else {
      text += static_cast<char16_t>(cp);
    }
    i += length;
  }
  return text;
}

// --- Picked-out words ----------------------------------------------------------

struct CSpanCase {
  const char* name;
  std::string line;  // as the editor shows it, UTF-8
  // One entry for each guessed occurrence, so a repeated word is named as often as it was guessed.
  std::vector<std::string> guessed;
  // Line, start, length, and whether the word was guessed (true) or merely lacks a mark (false).
  std::vector<CWordSpan> spans;
};

TEST(GuessedWordSpans, FindsTheGuessedAndTheUnmarkedWords) {
  // In the first case "Шурш*ит" takes units 0 to 6 and the space 7, so the second word starts at
  // 8. Its length of 9 includes the star. Words with a single vowel, such as "и" and "дом", need
  // no mark and give no span.
  const CSpanCase cases[] = {
      {"a guessed word", "Шурш*ит ворч*алка", {"ворч*алка"}, {{0, 8, 9, true}}},
      {"each name picks out one word, the first",
       "т*ара т*ара т*ара",
       {"т*ара", "т*ара"},
       {{0, 0, 5, true}, {0, 6, 5, true}}},
      {"a marked word not named is settled", "Шурш*ит ворч*алка", {}, {}},
      {"a name the line lacks picks out nothing", "Шурш*ит", {"ворч*алка"}, {}},
      {"unmarked, two vowels: needs a mark", "вода и дом", {}, {{0, 0, 4, false}}},
      {"unmarked with ё: stressed by its letters", "ёлка", {}, {}},
      {"hyphen and mark belong to the word", "кое-к*ак пл*ыли", {"кое-к*ак"}, {{0, 0, 8, true}}},
      {"a character of two code units before the word", "\U0001F600 к*ошка", {"к*ошка"}, {{0, 3, 6, true}}},
      {"a character cp1251 lacks before the word", "café к*ошка", {"к*ошка"}, {{0, 5, 6, true}}},
      {"a printed accent is the word's mark and one unit", "ко\u0301шка ворч*алка", {"к*ошка"}, {{0, 0, 6, true}}},
      {"a capital letter is matched as placed", "Вод*а", {"Вод*а"}, {{0, 0, 5, true}}},
      {"empty line", "", {"к*ошка"}, {}},
  };
  for (const CSpanCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(GuessedWordSpans(c.line, 0, Cp1251(c.guessed)), c.spans);
  }
}

TEST(GuessedWordSpans, CountsLinesByEveryLineEnd) {
  const std::vector<std::vector<std::string>> guessed = {Cp1251({"в*ода"}), {}, Cp1251({"вод*а"}), Cp1251({"в*ода"})};
  // The list may be shorter than the text: the lines past it have no guesses.
  const std::vector<CWordSpan> spans = GuessedWordSpans("в*ода\r\nв*ода\rи вод*а\nв*ода\nдорога", guessed);
  const std::vector<CWordSpan> expected = {{0, 0, 5, true}, {2, 2, 5, true}, {3, 0, 5, true}, {4, 0, 6, false}};
  EXPECT_EQ(spans, expected);
}

TEST(GuessedWordSpans, PointAtTheWordsOfARealPlacement) {
  // Made-up words the lexicon cannot know are guessed; each span falls on the
  // word the placement named, in the text the editor shows after it.
  CStressDatabase dictionary;
  CPlacementContext context{dictionary, CLexicon::Get(), CStressOptions{false, true}, {}};
  const CEditorText text("\U0001F319 Бурлыкала шмыгарка\nУ речки за горой");
  const CPlacement placement = PlaceStresses(text, context, false);
  // Restore brings back the moon that cp1251 lacks, so the spans must count it as two units.
  const std::string shown = text.Restore(placement.lines);
  const std::vector<std::u16string> lines = {Utf16(shown.substr(0, shown.find('\n'))),
                                             Utf16(shown.substr(shown.find('\n') + 1))};
  // Of the made-up words, the one whose guess the metre contradicts is in doubt.
  ASSERT_EQ(placement.guessed.size(), 2U);
  ASSERT_EQ(placement.guessed[0].size(), 1U);
  // Compared without marks, because the vowel the guess fell on does not matter here.
  EXPECT_EQ(RemoveMarks(placement.guessed[0][0]), Cp1251FromUtf8("шмыгарка"));
  // The doubts share their indexes with the guessed words: line first, then the word in it.
  ASSERT_EQ(placement.doubts[0].size(), 1U);
  EXPECT_EQ(placement.doubts[0][0], EStressDoubt::kUnknown);
  // What the placement named, line by line, in the encoding the spans are cut from.
  std::vector<std::vector<std::u16string>> named(lines.size());
  for (std::size_t line = 0; line < lines.size(); ++line) {
    for (const std::string& word : placement.guessed[line]) {
      named[line].push_back(Utf16(Utf8FromCp1251(word)));
    }
  }
  std::vector<std::vector<std::u16string>> picked(lines.size());
  for (const CWordSpan& span : GuessedWordSpans(shown, placement.guessed)) {
    const auto line = static_cast<std::size_t>(span.line);
    // Spans of unmarked words are taken too, so a word that the placement left needing a mark
    // would show up as a difference below.
    picked.at(line).push_back(
        lines.at(line).substr(static_cast<std::size_t>(span.start), static_cast<std::size_t>(span.length)));
  }
  EXPECT_EQ(picked, named);
}

// --- Moving a mark -------------------------------------------------------------

struct CMoveCase {
  const char* name;
  std::string line;
  // The place clicked, in UTF-16 units from the start of the line.
  int position;
  int start;  // -1: nothing moves
  // The length of the word before the move, its old marks included: "п*ароход*ы" gives 10 although
  // the new word has 9.
  int length;
  // Counted from zero among the vowels of the word, not among its letters.
  int vowel;
  std::string word;
  // The form for the dictionary, in lower case; the test converts it to cp1251 before comparing.
  std::string learnt;
};

TEST(MoveMark, PutsTheMarkOnTheVowelClicked) {
  // In "Д*орога" the star is unit 1 and the vowels are units 2, 4 and 6, so a click at 4 means
  // vowel 1 and gives "Дор*ога". A click on anything but a vowel moves nothing, nor does one in a
  // word that has a single vowel or a ё.
  const CMoveCase cases[] = {
      {"to the first vowel", "Шурш*ит листв*а", 9, 8, 7, 0, "л*иства", "л*иства"},
      {"a capital stays, the dictionary takes lower case", "Д*орога", 4, 0, 7, 1, "Дор*ога", "дор*ога"},
      {"on the vowel already marked: the same word", "Д*орога", 2, 0, 7, 0, "Д*орога", "д*орога"},
      {"an unmarked word gets its mark", "и дорога", 7, 2, 6, 2, "дорог*а", "дорог*а"},
      {"two marks become one", "п*ароход*ы", 2, 0, 10, 0, "п*ароходы", "п*ароходы"},
      {"a printed accent is replaced by a star", "мо\u0301ре", 4, 0, 5, 1, "мор*е", "мор*е"},
      {"after a character of two code units", "\U0001F600 в*ода", 7, 3, 5, 1, "вод*а", "вод*а"},
      {"a hyphenated word takes one mark", "кое-к*ак", 1, 0, 8, 0, "к*ое-как", "к*ое-как"},
      {"a consonant", "Д*орога", 3, -1, 0, 0, "", ""},
      {"the star itself", "Д*орога", 1, -1, 0, 0, "", ""},
      {"a space", "и дорога", 1, -1, 0, 0, "", ""},
      {"a word of one vowel", "д*ом", 2, -1, 0, 0, "", ""},
      {"a word with ё", "зелёный", 1, -1, 0, 0, "", ""},
      {"past the line", "вода", 4, -1, 0, 0, "", ""},
      {"before the line", "вода", -1, -1, 0, 0, "", ""},
  };
  for (const CMoveCase& c : cases) {
    SCOPED_TRACE(c.name);
    const std::optional<CMovedMark> moved = MoveMark(c.line, c.position);
    if (c.start < 0) {
      EXPECT_FALSE(moved.has_value());
      continue;
    }
    // Stops the test here, since the lines below read the value.
    ASSERT_TRUE(moved.has_value());
    EXPECT_EQ(moved->start, c.start);
    EXPECT_EQ(moved->length, c.length);
    EXPECT_EQ(moved->vowel, c.vowel);
    EXPECT_EQ(moved->word, c.word);
    EXPECT_EQ(moved->learnt, Cp1251FromUtf8(c.learnt));
  }
}

TEST(MoveMark, ReplacesOnlyTheWordInTheLine) {
  // Unit 14 is the last letter of the second "в*ода". The same word stands earlier in the line and
  // must stay as it is, so the replacement has to go by position and not by the word's text.
  const std::optional<CMovedMark> moved = MoveMark("\U0001F600 в*ода, в*ода \u2014 café", 14);
  ASSERT_TRUE(moved.has_value());
  EXPECT_EQ(moved->line, "\U0001F600 в*ода, вод*а \u2014 café");
}

TEST(WithMarkOn, MarksTheVowelCountedFromZero) {
  // The vowels are а, о, о, ы, so number 2 is the second о. Both old marks go.
  EXPECT_EQ(WithMarkOn(Cp1251FromUtf8("п*ароход*ы"), 2), Cp1251FromUtf8("парох*оды"));
  EXPECT_EQ(WithMarkOn(Cp1251FromUtf8("Вода"), 0), Cp1251FromUtf8("В*ода"));
  // The word has only vowels 0 and 1: number 2 marks nothing, but the old mark is still removed.
  EXPECT_EQ(WithMarkOn(Cp1251FromUtf8("в*ода"), 2), Cp1251FromUtf8("вода"));
}

// --- Teaching --------------------------------------------------------------------

TEST(TeachWord, TheUsersFormWins) {
  CStressDatabase dictionary;
  dictionary.LoadBytes(Cp1251FromUtf8("ворч*алка\r\nшурш*ит\r\n"), nullptr);
  // The capital is lowered, and the new form replaces "ворч*алка" instead of standing beside it.
  TeachWord(dictionary, Cp1251FromUtf8("В*орчалка"));
  TeachWord(dictionary, Cp1251FromUtf8("бурл*ык"));
  // The new word is put in alphabetical order, not at the end.
  EXPECT_EQ(dictionary.GetFileBytes(), Cp1251FromUtf8("бурл*ык\r\nв*орчалка\r\nшурш*ит\r\n"));
  // Teaching changes the dictionary in memory and leaves the saving to a later step.
  EXPECT_TRUE(dictionary.HasUnsavedWords());
}

}  // namespace
