#include <gtest/gtest.h>

#include "common/Accents.h"
#include "common/Cp1251.h"

namespace {

TEST(Cp1251, EveryByteRoundTrips) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const std::string utf8 = Utf8FromCp1251(byte);
    if (b == 0x98) {
      EXPECT_EQ(utf8, "\xEF\xBF\xBD");
      EXPECT_EQ(Cp1251FromUtf8(utf8), "?");
      continue;
    }
    EXPECT_EQ(Cp1251FromUtf8(utf8), byte) << b;
  }
}

TEST(Cp1251, KnownCodes) {
  struct Case {
    const char* utf8;
    const char* cp1251;
  };
  const Case cases[] = {
      {"А", "\xC0"}, {"я", "\xFF"}, {"Ё", "\xA8"}, {"ё", "\xB8"}, {"«", "\xAB"},        {"»", "\xBB"},
      {"—", "\x97"}, {"–", "\x96"}, {"№", "\xB9"}, {"€", "\x88"}, {"\xC2\xA0", "\xA0"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Cp1251FromUtf8(c.utf8), c.cp1251) << c.utf8;
    EXPECT_EQ(Utf8FromCp1251(c.cp1251), c.utf8) << c.utf8;
  }
}

TEST(Cp1251, AcuteAccentBecomesMark) {
  struct Case {
    const char* utf8;
    const char* expected;  // as UTF-8 again, for readability
  };
  const Case cases[] = {
      {"мо\xCC\x81ре", "м*оре"},
      {"МО\xCC\x81РЕ", "М*ОРЕ"},
      {"молоко\xCC\x81", "молок*о"},
      {"м*о\xCC\x81ре", "м*оре"},  // already marked: no second mark
      {"м\xCC\x81оре", "м?оре"},   // after a consonant: no code
      {"\xCC\x81", "?"},
      {"e\xCC\x81", "e?"},  // Latin vowel
      {"о\xCC\x81\xCC\x81", "*о?"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8FromCp1251(Cp1251FromUtf8(c.utf8)), c.expected) << c.utf8;
  }
}

TEST(Cp1251, UnmappedAndInvalid) {
  EXPECT_EQ(Cp1251FromUtf8("a\xE2\x9C\x93z"), "a?z");  // check mark
  EXPECT_EQ(Cp1251FromUtf8("\xF0\x9F\x98\x80"), "?");  // emoji
  EXPECT_EQ(Cp1251FromUtf8("\xFF\xFE"), "??");         // not UTF-8
  EXPECT_EQ(Cp1251FromUtf8("\xD0"), "?");              // truncated sequence
  EXPECT_EQ(Cp1251FromUtf8("\xC0\x80"), "??");         // overlong
  EXPECT_EQ(Cp1251FromUtf8("\xED\xA0\x80"), "???");    // surrogate
  EXPECT_TRUE(IsValidUtf8("мо\xCC\x81ре"));
  EXPECT_FALSE(IsValidUtf8("\xEE\xF0\xE5"));  // cp1251 bytes
}

TEST(Cp1251, LosslessRestoresEveryCharacter) {
  const std::string inputs[] = {
      "",
      "plain ascii",
      "Кот ✓ и пёс 😀",
      "Їжак ĳ ?real question?",
      "bad \xFF bytes \xD0",
      "м\xCC\x81оре",  // accent after a consonant is kept as it was
  };
  for (const std::string& input : inputs) {
    const CLosslessText t = Cp1251FromUtf8Lossless(input);
    EXPECT_EQ(Utf8FromCp1251Lossless(t.text, t.unmapped), input) << input;
  }
}

TEST(Cp1251, LosslessSurvivesAddedAndRemovedMarks) {
  const CLosslessText t = Cp1251FromUtf8Lossless("з✓амок ✗ мо\xCC\x81ре ?");
  EXPECT_EQ(Utf8FromCp1251(t.text), "з?амок ? м*оре ?");
  ASSERT_EQ(t.unmapped.size(), 2U);
  // A mark added before the first vowel and the one from the accent removed.
  std::string edited = t.text;
  edited.insert(edited.begin() + 2, '*');
  edited.erase(edited.find('*', 5), 1);
  EXPECT_EQ(Utf8FromCp1251Lossless(edited, t.unmapped), "з✓*амок ✗ море ?");
}

// Marks written as acute accents read back as the same marks.
TEST(Cp1251, AcutesFromStars) {
  const struct {
    const char* stars;
    const char* acutes;
  } cases[] = {
      {"м*оре", "мо\xCC\x81ре"},
      {"*Эхо и *Ёлка, *я", "Э\xCC\x81хо и Ё\xCC\x81лка, я\xCC\x81"},
      {"*** вод*а*", "*** вода\xCC\x81*"},  // a star before no vowel stays
      {"*м*", "*м*"},
      {"", ""},
  };
  for (const auto& c : cases) {
    const std::string acutes = AcutesFromStars(c.stars);
    EXPECT_EQ(acutes, c.acutes) << c.stars;
    EXPECT_EQ(Utf8FromCp1251(Cp1251FromUtf8(acutes)), c.stars) << c.stars;
  }
}

}  // namespace
