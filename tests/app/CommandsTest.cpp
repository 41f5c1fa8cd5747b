#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <memory>
#include <string>
#include <vector>

#include "app/EditorText.h"
#include "app/KeptPoem.h"
#include "app/Placement.h"
#include "app/PoemFile.h"
#include "app/RhythmCheck.h"
#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "common/Settings.h"
#include "stress/Lexicon.h"
#include "stress/PlacementContext.h"
#include "stress/StressDatabase.h"
#include "support/TempDir.h"

namespace {

// Four lines of iambic tetrameter, every stress marked.
constexpr const char* kMarked =
    "Лес*а молч*ат в ночн*ой тиш*и,\nЛун*а плыв*ёт над с*онной мгл*ой,\n"
    "И в*етер сп*ит в густ*ой трав*е,\nЗвезд*а гор*ит в мо*ей рук*е.";

// --- Check ------------------------------------------------------------------

struct CCheckCase {
  const char* name;
  const char* poem;
  // Passed on to CheckRhythm: the same kind of unmarked poem leads to PlaceFirst with true and to
  // a report with false.
  bool offer;
  CRhythmCheck::EResult result;
  int unmarked;  // with PlaceFirst
  int line;      // of the refusal; -1 for the text as a whole
};

TEST(RhythmCheck, OffersPlacementRefusesOrReports) {
  // Lines count from 0: the misplaced mark is the one with no letter after it in the third line,
  // hence 2. In the second poem the last line holds an asterisk, so only two lines count as
  // unmarked.
  const CCheckCase cases[] = {
      {"marked poem", kMarked, true, CRhythmCheck::EResult::Report, 0, -1},
      {"unmarked lines offer placement", "Леса молчат в ночной тиши,\nЛуна плыла над сонной мглой,\nИ*", true,
       CRhythmCheck::EResult::PlaceFirst, 2, -1},
      {"declined: checked as it stands", "Леса молчат в ночной тиши,\nЛуна плывёт\nИ ветер\nЗвезда горит", false,
       CRhythmCheck::EResult::Report, 0, -1},
      {"misplaced mark with its line", "Лес*а молч*ат\nЛун*а плыв*ёт\nИ в*етер с*\nЗвезд*а", true,
       CRhythmCheck::EResult::Refused, 0, 2},
      {"too few lines", "Лес*а молч*ат\nЛун*а плыв*ёт", true, CRhythmCheck::EResult::Refused, 0, -1},
  };
  for (const CCheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CRhythmCheck check = CheckRhythm(CEditorText(c.poem), CSettings(), c.offer);
    ASSERT_EQ(check.result, c.result);
    EXPECT_EQ(check.unmarkedLines, c.unmarked);
    if (c.result == CRhythmCheck::EResult::Refused) {
      EXPECT_EQ(check.refusal.line, c.line);
      EXPECT_FALSE(check.refusal.caption.empty());
    }
    // Only the Report result comes with a page; an offer or a refusal leaves it empty.
    EXPECT_EQ(check.report.empty(), c.result != CRhythmCheck::EResult::Report);
  }
}

TEST(RhythmCheck, ReportFollowsTheOptions) {
  CSettings all;
  CSettings noScheme;
  noScheme.m_drawScheme = 0;
  const CEditorText poem(kMarked);
  const std::string withScheme = CheckRhythm(poem, all, true).report;
  const std::string without = CheckRhythm(poem, noScheme, true).report;
  // Shows that the option reaches the page: if it were ignored, both reports would be equal.
  EXPECT_NE(withScheme, without);
  // The same text read by the tool gives the same page.
  EXPECT_EQ(withScheme, CheckRhythm(CTextLines(Cp1251FromUtf8(kMarked)), all, true).report);
}

// --- Place and strip ----------------------------------------------------------

class PlacementTest : public testing::Test {
 protected:
  // Loads a new dictionary from the given path and places the stresses of the poem with it; save
  // tells PlaceStresses whether to write the file. The dictionary stays in the fixture, so a test
  // can question it after the call.
  CPlacement Place(const std::string& poem, const std::filesystem::path& dictionary, bool save) {
    m_dictionary = std::make_unique<CStressDatabase>();
    m_dictionary->Load(dictionary, nullptr);
    CPlacementContext context{*m_dictionary, CLexicon::Get(), CStressOptions{false, true}, {}};
    return PlaceStresses(CEditorText(poem), context, save);
  }

  CTempDir m_dir;
  std::unique_ptr<CStressDatabase> m_dictionary;
};

TEST_F(PlacementTest, PlacesLearnsAndSaves) {
  // A word of no dictionary, marked by the user, is learnt.
  const CPlacement placement = Place("шмурд*явка мыла раму\nпапа", m_dir / "StressData.txt", true);
  ASSERT_EQ(placement.lines.size(), 2u);
  EXPECT_EQ(placement.guessed.size(), 2u);
  // The user's mark is kept and the two unmarked words after it get theirs.
  EXPECT_EQ(placement.lines[0], Cp1251FromUtf8("шмурд*явка м*ыла р*аму"));
  EXPECT_TRUE(placement.saved);
  EXPECT_FALSE(placement.dictionaryProblem);
  // Only the word the user marked is written, in cp1251 with a CRLF line end; the words marked by
  // the placement are not added.
  EXPECT_EQ(ReadBytes(m_dir / "StressData.txt"), Cp1251FromUtf8("шмурд*явка\r\n"));
}

TEST_F(PlacementTest, WithoutSaveTheFileStaysAsItIs) {
  const CPlacement placement = Place("м*ама", m_dir / "StressData.txt", false);
  // With no save asked for, saved is still true, so false means an attempt that failed.
  EXPECT_TRUE(placement.saved);
  EXPECT_FALSE(std::filesystem::exists(m_dir / "StressData.txt"));
}

TEST_F(PlacementTest, SaysOnlyTheProblemsNotSaidAtLoading) {
  // A folder that does not exist: the save fails, and that is news.
  const CPlacement missing = Place("шмурд*явка", m_dir / "none" / "StressData.txt", true);
  // Loading from the missing folder raised no problem, so the failed save is the first sign of one
  // and is reported.
  EXPECT_FALSE(missing.saved);
  EXPECT_TRUE(missing.dictionaryProblem);
  // A folder in place of the file was said when it was loaded.
  std::filesystem::create_directory(m_dir / "folder");
  const CPlacement folder = Place("шмурд*явка", m_dir / "folder", true);
  EXPECT_FALSE(folder.saved);
  // The save fails here too, but Load has already met this problem, so it is not reported twice;
  // GetFileProblem still names it.
  EXPECT_FALSE(folder.dictionaryProblem);
  EXPECT_EQ(m_dictionary->GetFileProblem(), CStressDatabase::EFileProblem::NotRegular);
}

TEST(Strip, RemovesEveryMarkAndKeepsTheRest) {
  const CEditorText text("м*ама 😀\r\nп*ап*а café\n");
  // Stripping works on the editor's lines, and Restore brings back what cp1251 cannot hold, here
  // the emoji and the é, along with the mixed line ends. A word with two marks loses both.
  EXPECT_EQ(text.Restore(StripStresses(text)), "мама 😀\r\nпапа café\n");
}

// --- Poem files and the kept poem -------------------------------------------------

TEST(PoemFile, ReadsAsTheToolDoesAndWritesUtf8) {
  CTempDir dir;
  const struct {
    const char* name;
    std::string bytes;
    std::string text;
  } cases[] = {
      {"UTF-8, line ends made one", "\xEF\xBB\xBFморе\r\nволна\rпена\n", "море\nволна\nпена\n"},
      {"cp1251", "\xEC\xEE\xF0\xE5", "море"},
      // Notepad's "Unicode", little and big endian; a character beyond the
      // basic plane as a pair, a lone half of one and an odd last byte as U+FFFD.
      {"UTF-16LE", std::string("\xFF\xFE\x3C\x04\x3E\x04\r\0\n\0\x3D\xD8\x00\xDE", 14), "мо\n😀"},
      {"UTF-16BE", std::string("\xFE\xFF\x04\x3C\xD8\x3D\x00\x0A\x00", 9), "м\uFFFD\n\uFFFD"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    WriteBytes(dir / "poem.txt", c.bytes);
    std::string text;
    ASSERT_TRUE(ReadPoemFile(dir / "poem.txt", text));
    EXPECT_EQ(text, c.text);
  }
  std::string text;
  EXPECT_FALSE(ReadPoemFile(dir / "missing.txt", text));
  // NUL bytes without the mark of UTF-16: not a text to open.
  WriteBytes(dir / "binary.txt", std::string("\x3C\0\x3E\0", 4));
  EXPECT_FALSE(ReadPoemFile(dir / "binary.txt", text));
#ifndef _WIN32
  // A pipe is not waited on, a device without end not read.
  ASSERT_EQ(::mkfifo((dir / "pipe.txt").c_str(), 0600), 0);
  EXPECT_FALSE(ReadPoemFile(dir / "pipe.txt", text));
  EXPECT_FALSE(ReadPoemFile("/dev/zero", text));
#endif
  ASSERT_TRUE(WritePoemFile(dir / "out.txt", "café 😀"));
  EXPECT_EQ(ReadBytes(dir / "out.txt"), "café 😀");
  EXPECT_FALSE(WritePoemFile(dir / "none" / "out.txt", "x"));
}

TEST(KeptPoem, WritesAfterAChangeAndTellsTheFirstFailureOnce) {
  CTempDir dir;
  CKeptPoem kept(dir / "Poem.txt");
  std::string text;
  EXPECT_FALSE(kept.Read(text));
  // Without a call of Changed before it, Write reports success and leaves the disk alone.
  EXPECT_TRUE(kept.Write("nothing changed").ok);
  EXPECT_FALSE(std::filesystem::exists(dir / "Poem.txt"));

  EXPECT_TRUE(kept.Changed());
  EXPECT_TRUE(kept.Write("море 😀").ok);
  EXPECT_FALSE(kept.IsChanged());
  ASSERT_TRUE(kept.Read(text));
  EXPECT_EQ(text, "море 😀");

  // The file cannot be written while a folder stands in its place.
  std::filesystem::remove(dir / "Poem.txt");
  std::filesystem::create_directory(dir / "Poem.txt");
  kept.Changed();
  const CKeptPoem::CWrite first = kept.Write("a");
  EXPECT_FALSE(first.ok);
  EXPECT_TRUE(first.tellUser);
  // A failed write leaves the change pending, so the next Write tries again without another call
  // of Changed.
  EXPECT_TRUE(kept.IsChanged());
  const CKeptPoem::CWrite second = kept.Write("b");
  EXPECT_FALSE(second.ok);
  EXPECT_FALSE(second.tellUser);
  // After a success the next failure is told again.
  std::filesystem::remove(dir / "Poem.txt");
  // The change is still pending from the two failures, so this call really writes, and its success
  // makes the next failure news again.
  EXPECT_TRUE(kept.Write("c").ok);
  std::filesystem::remove(dir / "Poem.txt");
  std::filesystem::create_directory(dir / "Poem.txt");
  kept.Changed();
  EXPECT_TRUE(kept.Write("d").tellUser);
}

TEST(KeptPoem, AnEmptyFileNameKeepsNothing) {
  CKeptPoem kept{std::filesystem::path()};
  // With no file name a change is not recorded and Write succeeds without doing anything, so a
  // caller needs no special case when there is no folder.
  EXPECT_FALSE(kept.Changed());
  EXPECT_TRUE(kept.Write("x").ok);
}

}  // namespace
