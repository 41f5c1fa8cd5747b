/*
 * Checks the stress dictionary from its file to a marked word: loading and saving, settling
 * conflicts between two forms, and putting the mark into a word of the text. Words enter a
 * database through Load, LoadBytes, AddWord, AddWords or PlaceStress, and the tests then compare
 * its entries or its bytes. Questions go through the question object of m_run; a CScriptedAsker
 * attached to it gives prepared answers and records what was asked. Whether a question is put
 * depends on both g_Settings.m_askStresses and the stopped flag, so tests set these before the
 * step they check.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <random>
#include <thread>

#include "StressTestSupport.h"
#include "common/Alphabet.h"
#include "common/FileLock.h"
#include "common/Letters.h"
#include "common/Settings.h"
#include "common/StopAsking.h"
#include "common/TextFile.h"
#include "stress/StressDatabase.h"
#include "support/PlacementRun.h"
#include "support/RuleOptions.h"
#include "support/SettingsGuard.h"
#include "support/TestSupport.h"

namespace {

// Resets the global settings around a test, since many tests change m_askStresses, and gives it a
// temporary folder and a question object of its own.
class StressDatabaseTest : public testing::Test {
 protected:
  CPlacementRun m_run;
  void SetUp() override { CSettingsGuard::Reset(); }
  void TearDown() override { CSettingsGuard::Reset(); }

  // The entries as UTF-8 lines.
  static std::vector<std::string> Entries(const CStressDatabase& db) {
    std::vector<std::string> lines;
    for (const CStressEntry& entry : db.GetEntries()) {
      lines.push_back(U(entry.m_marked));
    }
    return lines;
  }

  CTempDir m_dir;
};

// ---- the file ----

TEST_F(StressDatabaseTest, LoadsAndSavesTheExampleFile) {
  const auto path = m_dir.Path() / "StressData.txt";
  WriteBytes(path, ReadBytes(StressData("three-words.txt")));
  CStressDatabase db;
  db.Load(path, m_run.Questions(RuleOptions()));
  // The order follows the words without their stars: замок, молоко, море. Sorted with the stars,
  // м*оре would come before молок*о.
  EXPECT_EQ(Entries(db), (std::vector<std::string>{"*з*амок", "молок*о", "м*оре"}));
  ASSERT_TRUE(db.Save());
  const std::string expected = ReadBytes(StressData("three-words.expected"));
  // In cp1251 a letter is one byte, so with the stars and CRLF the lines take 9 + 9 + 7 = 25
  // bytes.
  EXPECT_EQ(expected.size(), 25U);
  EXPECT_EQ(ReadBytes(path), expected);
}

TEST_F(StressDatabaseTest, LoadAcceptsAnyCaseOrderAndLineEnd) {
  // Upper case, a duplicate, a line without a mark, empty lines, lone LF and
  // CR, a trailing blank, a line of marks only, no line end at the end.
  const auto path = m_dir.Path() / "words.txt";
  WriteBytes(path, ReadBytes(StressData("messy.txt")));
  CStressDatabase db;
  db.Load(path, m_run.Questions(RuleOptions()));
  ASSERT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(path), ReadBytes(StressData("messy.expected")));
}

TEST_F(StressDatabaseTest, LoadFromBytesReadsAsTheFile) {
  const std::string bytes = ReadBytes(StressData("three-words.txt"));
  WriteBytes(m_dir.Path() / "StressData.txt", bytes);
  CStressDatabase file;
  file.Load(m_dir.Path() / "StressData.txt", nullptr);
  CStressDatabase db;
  db.LoadBytes(bytes, nullptr);
  EXPECT_EQ(db.GetEntries().size(), 3U);
  EXPECT_EQ(db.GetFileBytes(), file.GetFileBytes());
  // Loading from bytes ties the database to no file.
  EXPECT_TRUE(db.m_path.empty());
}

TEST_F(StressDatabaseTest, UnreadableFileKeepsTheEntriesWithoutAMessage) {
  CStressDatabase db;
  db.AddWord(W("м*оре"), m_run.Questions(RuleOptions()));
  db.Load(m_dir.Path() / "missing.txt", m_run.Questions(RuleOptions()));
  EXPECT_EQ(Entries(db), (std::vector<std::string>{"м*оре"}));
  // A folder exists but cannot be read as a dictionary; like the missing file, it leaves the
  // entries alone.
  db.Load(m_dir.Path(), m_run.Questions(RuleOptions()));
  EXPECT_EQ(Entries(db), (std::vector<std::string>{"м*оре"}));
}

TEST_F(StressDatabaseTest, LoadReplacesTheEntries) {
  const auto path = m_dir.Path() / "StressData.txt";
  WriteBytes(path, W("р*ека\r\n"));
  CStressDatabase db;
  db.AddWord(W("м*оре"), m_run.Questions(RuleOptions()));
  db.Load(path, m_run.Questions(RuleOptions()));
  // A file that can be read replaces what was in memory, even a word that was not saved yet.
  EXPECT_EQ(Entries(db), (std::vector<std::string>{"р*ека"}));
}

TEST_F(StressDatabaseTest, EmptyDictionaryNeverTouchesTheFile) {
  const auto path = m_dir.Path() / "StressData.txt";
  WriteBytes(path, "old");
  CStressDatabase db;
  db.Load(m_dir.Path() / "StressData.txt", m_run.Questions(RuleOptions()));
  db.Clear();
  // Saving an empty dictionary succeeds without writing, so clearing the entries cannot wipe the
  // user's file.
  EXPECT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(path), "old");

  CStressDatabase fresh;
  fresh.Load(m_dir.Path() / "none.txt", m_run.Questions(RuleOptions()));
  EXPECT_TRUE(fresh.Save());
  EXPECT_FALSE(std::filesystem::exists(m_dir.Path() / "none.txt"));
}

TEST_F(StressDatabaseTest, FailedSaveKeepsTheEntriesForTheNextSave) {
  CStressDatabase db;
  // The file cannot be read, but its path is kept for the saves below.
  db.Load(m_dir.Path() / "no-such-folder" / "StressData.txt", m_run.Questions(RuleOptions()));
  db.AddWord(W("м*оре"), m_run.Questions(RuleOptions()));
  EXPECT_FALSE(db.Save());
  EXPECT_EQ(Entries(db), (std::vector<std::string>{"м*оре"}));
  // The failed save neither creates the folder nor leaves another file behind.
  EXPECT_TRUE(std::filesystem::is_empty(m_dir.Path()));

  std::filesystem::create_directory(m_dir.Path() / "no-such-folder");
  // The word is still in memory, so the same object can save it once the folder exists.
  EXPECT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(m_dir.Path() / "no-such-folder" / "StressData.txt"), W("м*оре\r\n"));
}

// A dictionary kept in UTF-8 is read as UTF-8 and written back so, its
// byte-order mark kept; one that cp1251 cannot hold is neither read nor written.
TEST_F(StressDatabaseTest, AUtf8FileIsReadAndWrittenInUtf8) {
  const auto path = m_dir.Path() / "StressData.txt";
  for (const std::string mark : {"", "\xEF\xBB\xBF"}) {
    // The input mixes LF with CRLF and upper with lower case. The save below writes lower case,
    // CRLF and sorted order, and keeps just the encoding and the byte-order mark, if there was
    // one.
    WriteBytes(path, mark + "р*ека\nМ*ОРЕ\r\n");
    CStressDatabase db;
    db.Load(path, nullptr);
    EXPECT_EQ(db.GetFileProblem(), CStressDatabase::EFileProblem::None);
    EXPECT_EQ(Entries(db), (std::vector<std::string>{"м*оре", "р*ека"}));
    db.AddWord(W("в*ода"), nullptr);
    ASSERT_TRUE(db.Save());
    EXPECT_EQ(ReadBytes(path), mark + "в*ода\r\nм*оре\r\nр*ека\r\n");
  }
  const std::string foreign = "р*ека\r\nm\xC4\x81*ja\r\n";  // a letter cp1251 lacks
  WriteBytes(path, foreign);
  CStressDatabase db;
  db.Load(path, nullptr);
  EXPECT_EQ(db.GetFileProblem(), CStressDatabase::EFileProblem::Unreadable);
  EXPECT_EQ(db.GetFileError(), OutsideCp1251Error());
  // The word makes the dictionary non-empty; an empty one would report a successful save without
  // trying to write.
  db.AddWord(W("в*ода"), nullptr);
  EXPECT_FALSE(db.Save());
  // The file must keep its bytes, since writing back from cp1251 would lose the letter that cp1251
  // lacks.
  EXPECT_EQ(ReadBytes(path), foreign);
}

#ifndef _WIN32
// Neither a pipe nor a file over the limit is read (nor waited on), and
// neither is written.
TEST_F(StressDatabaseTest, OnlyARegularFileWithinTheLimitIsRead) {
  const auto pipe = m_dir.Path() / "pipe.txt";
  // Nobody writes to this pipe, so a plain open for reading would block and hang the test.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto large = m_dir.Path() / "large.txt";
  WriteBytes(large, W("м*оре\r\n"));
  std::filesystem::resize_file(large, CStressDatabase::kMaxFileBytes + 1);  // sparse: nothing written
  for (const auto& [path, problem] : {std::pair{pipe, CStressDatabase::EFileProblem::NotRegular},
                                      std::pair{large, CStressDatabase::EFileProblem::Unreadable}}) {
    CStressDatabase db;
    db.Load(path, nullptr);
    EXPECT_EQ(db.GetFileProblem(), problem) << path;
    // Gives Save something to write, so that its refusal comes from the file and not from an empty
    // dictionary.
    db.AddWord(W("в*ода"), nullptr);
    EXPECT_FALSE(db.Save());
  }
  // An unchanged size shows that the large file was not replaced by the one new word.
  EXPECT_EQ(std::filesystem::file_size(large), CStressDatabase::kMaxFileBytes + 1);
}
#endif

// A large file takes long to save: the wait for another program's lock grows with it.
TEST_F(StressDatabaseTest, TheLockWaitGrowsWithTheFile) {
  const auto path = m_dir.Path() / "StressData.txt";
  std::string words;
  // Makes the file worth at least three seconds of waiting at kLockBytesPerSecond. The repeated
  // lines are one word, so the dictionary itself stays tiny.
  while (words.size() < CStressDatabase::kLockBytesPerSecond * 3) {
    words += W("м*оре\r\n");
  }
  WriteBytes(path, words);
  CStressDatabase db;
  // A short base timeout keeps the two parts of the wait apart: the other program holds the lock
  // for 600 ms, which 100 ms alone would not outlast.
  db.m_lockTimeout = std::chrono::milliseconds(100);
  db.Load(path, nullptr);
  db.AddWord(W("в*ода"), nullptr);
  // Another program's save holds the lock longer than the bare timeout: it is
  // waited for, and the word is kept.
  CFileLock other;
  std::error_code error;
  ASSERT_TRUE(other.Acquire(db.GetLockPath(), std::chrono::milliseconds(0), error)) << error.message();
  std::thread saving([&other] {
    std::this_thread::sleep_for(std::chrono::milliseconds(600));
    other.Release();
  });
  const bool saved = db.Save();
  // Joined before the assertion: a failing ASSERT_TRUE returns from the test, and destroying a
  // thread that is still joinable ends the whole program. The thread also uses the lock by
  // reference.
  saving.join();
  ASSERT_TRUE(saved) << db.GetFileError().message();
  // 100 ms of base timeout and about 3 s for the file's size; the upper bound leaves room for the
  // last line that passed the limit.
  EXPECT_GE(db.GetLockWait(), std::chrono::milliseconds(3100));
  EXPECT_LE(db.GetLockWait(), std::chrono::milliseconds(3200));
  EXPECT_TRUE(ReadBytes(path).starts_with(W("в*ода\r\n")));
}

// ---- learning ----

TEST_F(StressDatabaseTest, AddWordKeepsTheEntriesSorted) {
  CStressDatabase db;
  // Н*ЕТ is stored in lower case, and the unmarked нет that follows adds nothing.
  for (const char* word : {"ж*ук", "ёж*ик", "*ель", "ъ*ять", "ь*ять", "ы*ять", "м*ор", "м*оре", "Н*ЕТ", "нет"}) {
    db.AddWord(W(word), m_run.Questions(RuleOptions()));
  }
  // The order is not that of the cp1251 bytes, where ё comes before а: ё stands between е and ж,
  // and the last three are ы, ь, ъ. A shorter word comes before a longer one that begins with it,
  // as мор before море.
  EXPECT_EQ(Entries(db),
            (std::vector<std::string>{"*ель", "ёж*ик", "ж*ук", "м*ор", "м*оре", "н*ет", "ы*ять", "ь*ять", "ъ*ять"}));
}

TEST_F(StressDatabaseTest, ConflictsAreSettledInOrder) {
  // Two forms of one word learnt in turn, with the setting, the answers and the single entry that
  // must result.
  struct Case {
    const char* first;
    const char* second;
    int strdlg;
    std::deque<int> answers;  // empty: the question is closed
    const char* expected;
    bool asked;
  };
  // Asking is needed only when both forms have one mark and these differ. The answer 2 in the rows
  // marked false would change the result if it were used, except where the outcome is already both
  // forms.
  const Case cases[] = {
      {"з*амок", "з*амок", 1, {}, "з*амок", false},     // the same form
      {"з*амок", "ЗАМ*ОК", 1, {1}, "з*амок", true},     // keep the stored form
      {"з*амок", "зам*ок", 1, {2}, "зам*ок", true},     // take the new form
      {"з*амок", "зам*ок", 1, {3}, "*з*амок", true},    // both
      {"з*амок", "зам*ок", 1, {}, "*з*амок", true},     // closed: the preset answer
      {"з*амок", "зам*ок", 0, {2}, "з*амок", false},    // not asking: the stored form wins
      {"з*амок", "з*ам*ок", 1, {2}, "*з*амок", false},  // two marks make it ambiguous
      {"з*ам*ок", "зам*ок", 1, {2}, "з*ам*ок", false},  // an ambiguous entry stays
      {"з*ам*ок", "з*амок", 1, {2}, "з*ам*ок", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    CScriptedAsker asker(m_run.m_questions);
    asker.m_forms = c.answers;
    g_Settings.m_askStresses = c.strdlg;
    CStressDatabase db;
    db.AddWord(W(c.first), m_run.Questions(RuleOptions()));
    db.AddWord(W(c.second), m_run.Questions(RuleOptions()));
    EXPECT_EQ(Entries(db), std::vector<std::string>{U(W(c.expected))});
    // The question shows the stored form first and the new one in lower case, so ЗАМ*ОК is asked
    // about as зам*ок.
    const std::vector<std::string> question{"form " + W(c.first) + " " + StringToLower(W(c.second))};
    EXPECT_EQ(asker.m_asked, c.asked ? question : std::vector<std::string>{});
  }
}

TEST_F(StressDatabaseTest, DecliningEndsTheFormQuestionsToo) {
  CScriptedAsker asker(m_run.m_questions);
  asker.m_forms = {2};
  m_run.m_questions.stopped = true;
  CStressDatabase db;
  db.AddWord(W("з*амок"), m_run.Questions(RuleOptions()));
  db.AddWord(W("зам*ок"), m_run.Questions(RuleOptions()));
  // The prepared answer 2 would have replaced the entry; with the run stopped it is not used and
  // the stored form stays, as when asking is off.
  EXPECT_EQ(Entries(db), (std::vector<std::string>{"з*амок"}));
  EXPECT_TRUE(asker.m_asked.empty());
  m_run.m_questions.stopped = false;
}

TEST_F(StressDatabaseTest, TheFormQuestionCanStopTheRun) {
  CScriptedAsker asker(m_run.m_questions);
  // The first conflict takes the stop answer. The 2 stays unused, and м*ука would have become
  // мук*а if it had been asked for.
  asker.m_forms = {kTrueStressStop, 2};
  CStressDatabase db;
  db.AddWord(W("з*амок"), m_run.Questions(RuleOptions()));
  db.AddWord(W("зам*ок"), m_run.Questions(RuleOptions()));
  db.AddWord(W("м*ука"), m_run.Questions(RuleOptions()));
  db.AddWord(W("мук*а"), m_run.Questions(RuleOptions()));
  EXPECT_EQ(Entries(db), (std::vector<std::string>{"з*амок", "м*ука"}));
  EXPECT_EQ(asker.Count("form"), 1);
  // The answer sets the flag on the shared question object, so it holds for later words and not
  // just for this one.
  EXPECT_TRUE(m_run.m_questions.stopped);
  m_run.m_questions.stopped = false;
}

TEST_F(StressDatabaseTest, WithoutAnAskerAConflictCountsAsClosed) {
  CStressDatabase db;
  db.AddWord(W("з*амок"), m_run.Questions(RuleOptions()));
  db.AddWord(W("зам*ок"), m_run.Questions(RuleOptions()));
  // No asker is attached here, which is not the same as a stopped run: the conflict is settled as
  // if its question had been closed, and both forms are kept.
  EXPECT_EQ(Entries(db), (std::vector<std::string>{"*з*амок"}));
}

TEST_F(StressDatabaseTest, WordsWithoutMarksAreNotLearnt) {
  CStressDatabase db;
  db.AddWord(W("море"), m_run.Questions(RuleOptions()));
  db.AddWord("", m_run.Questions(RuleOptions()));
  EXPECT_TRUE(db.GetEntries().empty());
}

// Loading a file and importing a list settle the words in one batch; it must
// end exactly as AddWord one word at a time, asking the same questions in the
// same order.
TEST_F(StressDatabaseTest, BatchLearningMatchesOneWordAtATime) {
  // The fixed seed gives the same words in every run, so a failing round can be repeated.
  std::mt19937 random(20261215);
  // Few letters, in two cases and with a hyphen, make the same words turn up often, so that
  // conflicts are frequent.
  const std::string letters = W("аомрМО-");
  const auto randomWord = [&] {
    std::string word;
    const int length = 1 + static_cast<int>(random() % 4);
    for (int i = 0; i < length; ++i) {
      // A star comes before a character with a chance of one in four, whatever the character is.
      // This gives words without marks, with several marks and with marks before a consonant or a
      // hyphen.
      if (random() % 4 == 0) {
        word += '*';
      }
      word += letters[random() % letters.size()];
    }
    return word;
  };
  for (int round = 0; round < 30; ++round) {
    SCOPED_TRACE(round);
    // Asking is off in rounds 0, 3, 6 and so on.
    g_Settings.m_askStresses = static_cast<int>(round % 3 != 0);
    std::vector<std::string> before;
    std::vector<std::string> words;
    for (int i = 0; i < 40; ++i) {
      before.push_back(randomWord());
    }
    for (int i = 0; i < 200; ++i) {
      words.push_back(randomWord());
    }
    // Every fifth round gives the words already sorted, the others in random order.
    if (round % 5 == 0) {
      std::sort(words.begin(), words.end(),
                [](const std::string& a, const std::string& b) { return CompareWords(a, b) < 0; });
    }
    std::deque<int> answers;
    for (int i = 0; i < 300; ++i) {
      answers.push_back(1 + static_cast<int>(random() % 4));
    }

    CStressDatabase one;
    CStressDatabase batch;
    // Both databases start from the same entries, learnt in the same way, so a later difference
    // comes from the batch.
    for (const std::string& word : before) {
      one.AddWord(word, m_run.Questions(RuleOptions()));
      batch.AddWord(word, m_run.Questions(RuleOptions()));
    }
    std::vector<std::string> oneAsked;
    {
      // This asker lives only in the inner block. The one below is attached to the same question
      // object and starts the same answers from the beginning.
      CScriptedAsker asker(m_run.m_questions);
      asker.m_forms = answers;
      m_run.m_questions.stopped = false;
      for (const std::string& word : words) {
        one.AddWord(word, m_run.Questions(RuleOptions()));
      }
      oneAsked = asker.m_asked;
    }
    CScriptedAsker asker(m_run.m_questions);
    asker.m_forms = answers;
    // The first pass may have stopped the run, and the batch must start out as that pass did.
    m_run.m_questions.stopped = false;
    const std::size_t oldCount = batch.GetEntries().size();
    const CStressDatabase::CAddCounts counts = batch.AddWords(words, m_run.Questions(RuleOptions()));
    EXPECT_EQ(batch.GetFileBytes(), one.GetFileBytes());
    EXPECT_EQ(asker.m_asked, oneAsked);
    // An added word is one that made the list longer; a word met again within the batch does not
    // count as added twice.
    EXPECT_EQ(counts.added, batch.GetEntries().size() - oldCount);
    const auto marked =
        std::count_if(words.begin(), words.end(), [](const std::string& w) { return HasStressMark(w); });
    // A word with a mark is counted once, as added, merged or refused; words without a mark are in
    // none of the counts.
    EXPECT_EQ(counts.added + counts.merged + counts.refused, static_cast<std::size_t>(marked));
    m_run.m_questions.stopped = false;
    for (std::size_t i = 1; i < batch.GetEntries().size(); ++i) {
      // Strictly less, so the entries are in order and no plain word appears twice.
      EXPECT_LT(CompareWords(batch.GetEntries()[i - 1].m_plain, batch.GetEntries()[i].m_plain), 0);
    }
  }
}

// ---- marking a word of the text ----

TEST_F(StressDatabaseTest, PlaceStressKeepsTheWordsOwnCase) {
  g_Settings.m_askStresses = 0;
  CStressDatabase db;
  db.AddWord(W("м*оре"), m_run.Questions(RuleOptions()));
  db.AddWord(W("кто-т*о"), m_run.Questions(RuleOptions()));
  // The stored form gives just the place of the star; the letters stay as the text has them. The
  // form моря is not in the dictionary, and being close to море does not help it.
  for (const auto& [in, out] : std::vector<std::pair<std::string, std::string>>{
           {"Море", "М*оре"}, {"МОРЕ", "М*ОРЕ"}, {"мОрЕ", "м*ОрЕ"}, {"кто-то", "кто-т*о"}, {"моря", "моря"}}) {
    std::string word = W(in);
    db.PlaceStress(word, m_run.Questions(RuleOptions()));
    EXPECT_EQ(U(word), out) << in;
  }
}

TEST_F(StressDatabaseTest, PlaceStressAsksAboutAnAmbiguousWordAndLearnsNothing) {
  CStressDatabase db;
  db.AddWord(W("з*ам*ок"), m_run.Questions(RuleOptions()));
  CScriptedAsker asker(m_run.m_questions);
  // The answer is the position of a letter, not of a vowel: о is the fourth letter of Замок, so
  // the star goes before it.
  asker.m_letters = {4};
  std::string word = W("Замок");
  db.PlaceStress(word, m_run.Questions(RuleOptions()));
  EXPECT_EQ(U(word), "Зам*ок");
  EXPECT_EQ(asker.m_asked, (std::vector<std::string>{"letter " + W("Замок")}));
  // The choice holds for this place in the text; the entry keeps both marks, so the word is asked
  // about again next time.
  EXPECT_EQ(Entries(db), (std::vector<std::string>{"з*ам*ок"}));

  g_Settings.m_askStresses = 0;
  std::string again = W("замок");
  db.PlaceStress(again, m_run.Questions(RuleOptions()));
  // With asking off an ambiguous word gets no mark at all, and the count below shows that no
  // second question was put.
  EXPECT_EQ(U(again), "замок");
  EXPECT_EQ(asker.m_asked.size(), 1U);
}

TEST_F(StressDatabaseTest, PlaceStressOfAnUnknownWord) {
  // One way of meeting a word the dictionary lacks: the two switches for asking, the answers, and
  // the word and entries expected afterwards.
  struct Case {
    int strdlg;
    int stopAsking;
    std::deque<int> letters;
    const char* expectedWord;
    std::vector<std::string> expectedEntries;
  };
  // The answer 2 means the second letter, the е of Река. The last two rows offer the same answer
  // to show that it is not used when either switch forbids asking.
  const Case cases[] = {
      {1, 0, {2}, "Р*ека", {"м*оре", "р*ека"}},  // asked, marked and learnt in its place
      {1, 0, {0}, "Река", {"м*оре"}},            // confirmed without a choice
      {1, 0, {}, "Река", {"м*оре"}},             // declined
      {0, 0, {2}, "Река", {"м*оре"}},            // asking off
      {1, 1, {2}, "Река", {"м*оре"}},            // asking stopped in this run
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedWord);
    CScriptedAsker asker(m_run.m_questions);
    asker.m_letters = c.letters;
    g_Settings.m_askStresses = c.strdlg;
    m_run.m_questions.stopped = c.stopAsking != 0;
    CStressDatabase db;
    db.AddWord(W("м*оре"), m_run.Questions(RuleOptions()));
    std::string word = W("Река");
    db.PlaceStress(word, m_run.Questions(RuleOptions()));
    EXPECT_EQ(U(word), c.expectedWord);
    EXPECT_EQ(Entries(db), c.expectedEntries);
  }
}

TEST_F(StressDatabaseTest, PlaceStressLearnsAWordTheUserMarked) {
  CScriptedAsker asker(m_run.m_questions);
  CStressDatabase db;
  db.AddWord(W("м*оре"), m_run.Questions(RuleOptions()));
  std::string word = W("Мол*око");
  db.PlaceStress(word, m_run.Questions(RuleOptions()));
  EXPECT_EQ(U(word), "Мол*око");
  // A mark already in the text is learnt in lower case without a question, and the word goes to
  // its sorted place before м*оре.
  EXPECT_EQ(Entries(db), (std::vector<std::string>{"мол*око", "м*оре"}));
  EXPECT_TRUE(asker.m_asked.empty());
}

TEST_F(StressDatabaseTest, KeyThatDiffersOnlyInOtherBytesIsNotFound) {
  // "мо-ре" and "мо?ре" are one key for learning, but a word is found only
  // by its own bytes.
  g_Settings.m_askStresses = 0;
  CStressDatabase db;
  db.AddWord(W("м*о-ре"), m_run.Questions(RuleOptions()));
  db.AddWord(W("мо?р*е"), m_run.Questions(RuleOptions()));
  // The second word meets the first as a conflict, and with asking off the stored form stays.
  EXPECT_EQ(Entries(db), (std::vector<std::string>{"м*о-ре"}));
  std::string word = W("мо?ре");
  db.PlaceStress(word, m_run.Questions(RuleOptions()));
  // Had the lookup used the learning key, the word would have come back as м*о?ре.
  EXPECT_EQ(U(word), "мо?ре");
}

}  // namespace

namespace {

// A dictionary over a base reads the base, learns into its own entries and
// leaves the base as it was.
TEST(StressDatabaseOverBase, LearnsWithoutChangingTheBase) {
  CStressDatabase base;
  base.LoadBytes(W("м*оре\r\nр*ека\r\n"), nullptr);
  const std::string before = base.GetFileBytes();
  // The new database refers to the base by pointer, so the base is declared first and outlives it.
  CStressDatabase own(&base);
  std::string word = W("Море");
  own.PlaceStress(word, nullptr);
  EXPECT_EQ(U(word), "М*оре");
  CStressQuestions closed;  // no asker: a conflict counts as both forms
  own.AddWord(W("рек*а"), &closed);
  own.AddWord(W("тум*ан"), nullptr);
  ASSERT_NE(own.Find(W("река")), nullptr);
  // The conflict is with a form that only the base holds, yet the result with both forms goes into
  // the upper dictionary.
  EXPECT_TRUE(own.Find(W("река"))->IsAmbiguous());
  ASSERT_NE(own.Find(W("туман")), nullptr);
  EXPECT_EQ(base.GetFileBytes(), before);
  EXPECT_EQ(base.Find(W("туман")), nullptr);
  // The two are река and туман. Море was found through the base and marked, but not copied.
  EXPECT_EQ(own.GetEntries().size(), 2U);
}

}  // namespace
