// Pathological input that must be handled quickly: extreme lines and marks in
// the rhythm check and the placement, and damaged data files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/Archive.h"
#include "common/Letters.h"
#include "common/LineSource.h"
#include "common/Settings.h"
#include "hardening/HardeningSupport.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"
#include "support/PlacementRun.h"
#include "support/RuleOptions.h"
#include "support/SettingsGuard.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"

namespace {

// The length goes in front as one byte, so the text must not exceed 255 bytes, or the cast cuts
// the length.
std::string Str(const std::string& text) { return std::string(1, static_cast<char>(text.size())) + text; }
// Four bytes, the lowest first: Int(4) gives 4, 0, 0, 0.
std::string Int(std::uint32_t value) {
  std::string bytes;
  for (int i = 0; i < 4; ++i) {
    bytes += static_cast<char>((value >> (8 * i)) & 0xFF);
  }
  return bytes;
}
// One option as a named block: the name, then between the braces the length 4 and the value, which
// Int writes in just that many bytes.
std::string Key(const std::string& key, int value) {
  return Str(key) + Str("{") + Str("[") + Int(4) + Str("]") + Int(static_cast<std::uint32_t>(value)) + Str("}");
}

std::string WithoutMarks(std::string text) {
  std::erase(text, '*');
  return text;
}

// Places the marks in a text without questions; returns the lines.
std::vector<std::string> Place(CPlacementRun& run, const std::string& text) {
  return run.PlaceText(CTextLines(text), RuleOptions());
}

// ---- the rhythm check ----

TEST(PathologicalPoem, ExtremeLinesAreAnalysedToTheEnd) {
  const std::string a = W("а");
  const std::string stressedA = W("*а");
  struct Case {
    const char* name;
    std::string text;
  };
  // A cp1251 letter is one byte, so the long lines end at the cut of 256 bytes or near it: 128
  // marked vowels take 256, and 85 times the three bytes of stressedA + a take 255.
  const Case cases[] = {
      {"256 vowels a line", JoinLines(std::vector<std::string>(4, Repeat(a, 256)))},
      {"300 vowels, cut to 256", JoinLines(std::vector<std::string>(6, Repeat(a, 300)))},
      {"every vowel marked", JoinLines(std::vector<std::string>(8, Repeat(stressedA, 128)))},
      {"marked and unmarked in turn", JoinLines(std::vector<std::string>(8, Repeat(stressedA + a, 85)))},
      {"one syllable a line, 1000 lines", JoinLines(std::vector<std::string>(1000, W("да")))},
      {"one marked syllable a line", JoinLines(std::vector<std::string>(500, W("д*а!")))},
      {"one letter a line", JoinLines(std::vector<std::string>(64, W("о")))},
      {"a vowel between 255 blanks", JoinLines(std::vector<std::string>(4, Repeat(" ", 255) + a))},
      {"one word of 256 letters", JoinLines(std::vector<std::string>(4, Repeat(W("бра"), 85) + W("б")))},
  };
  for (const Case& c : cases) {
    const CCheckResult result = CheckRhythm(c.text);
    EXPECT_EQ(result.accepted, 1) << c.name;
    EXPECT_EQ(result.messages, 0) << c.name;
    // The closing tag shows that the report was written to its end.
    EXPECT_TRUE(result.report.ends_with("</html>\r\n")) << c.name;
  }
}

TEST(PathologicalPoem, MarksEverywhere) {
  const std::string verse = W("Над р*ечкой т*уман");
  struct Case {
    const char* name;
    std::string line;
    int accepted;
  };
  // A mark must stand before a vowel, except in a line with no vowel at all, which passes. The cut
  // to 256 bytes comes first: 255 vowels, a mark and a vowel are 257 bytes, so the mark is left
  // last and the text is refused, while a mark behind 256 vowels is cut away and the text passes.
  const Case cases[] = {
      {"256 marks: no vowel, no verse", Repeat("*", 256), 1},
      {"a mark before every consonant, no vowel", Repeat(W("*б"), 128), 1},
      {"a mark before every consonant", Repeat(W("*б"), 127) + W("о"), 0},
      {"a mark before the first of 255 vowels", W("*") + Repeat(W("а"), 255), 1},
      {"two marks at the end", Repeat(W("*а"), 127) + "**", 0},
      {"the cut at 256 parts a mark from its vowel", Repeat(W("а"), 255) + W("*а"), 0},
      {"a mark after the cut", Repeat(W("а"), 256) + W("*б"), 1},
  };
  for (const Case& c : cases) {
    const CCheckResult result = CheckRhythm(JoinLines({verse, verse, c.line, verse, verse}));
    EXPECT_EQ(result.accepted, c.accepted) << c.name;
    EXPECT_EQ(result.messages, 1 - c.accepted) << c.name;
  }
}

// ---- placement and removal of marks ----

TEST(PathologicalPlacement, OnlyMarksChange) {
  CPlacementRun run;
  CSettingsGuard guard;
  CScriptedAsker asker(run.m_questions);  // declines the first question: nothing more is asked in the run
  const std::string vowels = Repeat(W("а"), 300);
  // The last text states its length of 3, since a string made from the bare literal would end at
  // the first zero byte.
  const std::string texts[] = {
      JoinLines(std::vector<std::string>(3, vowels)),
      JoinLines(std::vector<std::string>(3, Repeat(W("*а"), 200))),
      Repeat("*", 600),
      JoinLines(std::vector<std::string>(2000, W("да"))),
      Repeat(W("мо-"), 200),
      Repeat(W("молоко "), 80),
      Repeat("\r\n", 1000),
      std::string("\0\0\0", 3) + W("м*оре"),
  };
  for (const std::string& text : texts) {
    const std::vector<std::string> before = SplitLines(text);
    const std::vector<std::string> after = Place(run, text);
    // Stops the test on a wrong count, because the loop below indexes after by the lines of
    // before.
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < before.size(); ++i) {
      EXPECT_EQ(WithoutMarks(after[i]), WithoutMarks(before[i])) << "line " << i;
      // WithoutMarks erases the stars on its own, so the expected text does not rest on
      // RemoveMarks.
      EXPECT_EQ(RemoveMarks(after[i]), WithoutMarks(before[i]));
    }
  }
  // One run and one asker serve all the texts, so the limit holds for the eight together, not for
  // each.
  EXPECT_LE(asker.Count("letter"), 1);
}

TEST(PathologicalPlacement, LongWordsAreNeverAskedAbout) {
  CPlacementRun run;
  CSettingsGuard guard;
  CScriptedAsker asker(run.m_questions);
  asker.m_letters = {1, 1, 1};
  // One word of 256 bytes with 128 vowels. Answers stand ready in the asker, yet no question may
  // come and the word must return unmarked.
  const std::vector<std::string> lines = Place(run, Repeat(W("ма"), 128));
  EXPECT_EQ(asker.Count("letter"), 0);
  EXPECT_EQ(lines.front(), Repeat(W("ма"), 128));
}

// ---- damaged data files ----

TEST(PathologicalSettings, SkippedBlockOfFourGigabytesStopsTheReader) {
  // The block m_other claims 4,294,967,295 bytes while only a few dozen follow, so it cannot be
  // skipped. The order matters: m_error lies before the damage and takes effect, m_scheme lies
  // behind it and must not.
  const std::string bytes = Str("{") + Key("m_error", 0) + Str("m_other") + Str("{") + Str("[") + Int(0xFFFFFFFFu) +
                            Str("]") + "12345678" + Str("}") + Key("m_scheme", 0) + Str("}");
  CSettings settings;
  CArchive ar(bytes);
  settings.Serialize(ar);
  EXPECT_TRUE(ar.Failed());
  EXPECT_EQ(settings.m_findFaults, 0);  // read before the damage
  EXPECT_EQ(settings.m_drawScheme, 1);  // behind it, never reached
  EXPECT_EQ(settings.m_findMetre, 1);
}

TEST(PathologicalSettings, FileOfFourGigabytePrefixesInAFolder) {
  CSettingsGuard guard;
  CTempDir dir(true);
  // The damage follows a whole m_strdlg block and the outer brace is never closed. The option
  // already read keeps its 0, and m_findFaults, which the file does not name, stays 1.
  WriteBytes(dir / "Settings.dat", Str("{") + Key("m_strdlg", 0) + std::string("\xFF\xFF\xFF\xFF\xFF\xFF\xFF", 7));
  g_Settings.Load();
  EXPECT_EQ(g_Settings.m_askStresses, 0);
  EXPECT_EQ(g_Settings.m_findFaults, 1);
}

TEST(PathologicalStressData, LineEndsAndASingleLine) {
  CPlacementRun run;
  CSettingsGuard guard;
  CTempDir dir;
  struct Case {
    const char* name;
    std::string bytes;
    std::string saved;  // what Save writes; empty: the file is left alone
  };
  // A last line without a line end gains CR LF when saved. Blank lines give no entry, whichever
  // way they end, and a thousand equal lines of one mark shrink to a single entry.
  const Case cases[] = {
      {"one line without a line end", W("м*оре"), W("м*оре") + "\r\n"},
      {"one long line without a line end", W("м*") + Repeat(W("о"), 1 << 20),
       W("м*") + Repeat(W("о"), 1 << 20) + "\r\n"},
      {"only CR LF", Repeat("\r\n", 1'000'000), ""},
      {"only LF CR", Repeat("\n\r", 1'000'000), ""},
      {"only CR", Repeat("\r", 1'000'000), ""},
      {"only marks", Repeat("*\r\n", 1000), "*\r\n"},
      {"nothing", "", ""},
  };
  for (const Case& c : cases) {
    const auto path = dir / "StressData.txt";
    WriteBytes(path, c.bytes);
    // A new database for each case, so that no entry of the case before is saved with this one.
    CStressDatabase database;
    database.Load(path, run.Questions(RuleOptions()));
    EXPECT_EQ(database.GetFileBytes(), c.saved) << c.name;
    EXPECT_TRUE(database.Save()) << c.name;
    // With nothing to save the file keeps its old size: a million CR LF pairs stay 2,000,000
    // bytes, though Save still returns true.
    EXPECT_EQ(ReadBytes(path).size(), (c.saved.empty() ? c.bytes : c.saved).size()) << c.name;
  }
}

}  // namespace
