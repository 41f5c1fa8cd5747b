// The dictionary file shared by several programs, and what the dictionary
// takes in at all.
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <filesystem>

#include "StressTestSupport.h"
#include "common/FileLock.h"
#include "common/Settings.h"
#include "stress/StressDatabase.h"
#include "support/PlacementRun.h"
#include "support/RuleOptions.h"
#include "support/SettingsGuard.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

class StressSharingTest : public testing::Test {
 protected:
  CPlacementRun m_run;
  void SetUp() override { CSettingsGuard::Reset(); }
  void TearDown() override { CSettingsGuard::Reset(); }

  fs::path File() const { return m_dir / "StressData.txt"; }

  static std::string Lines(std::initializer_list<const char*> words) {
    std::string bytes;
    for (const char* word : words) {
      bytes += W(word) + "\r\n";
    }
    return bytes;
  }

  CTempDir m_dir;
};

// ---- what is taken in ----

TEST(ClassifyDictionaryWord, Cases) {
  using E = EDictionaryWord;
  const std::pair<const char*, E> cases[] = {
      // Accepted: one word, every mark directly before a vowel.
      {"м*оре", E::Accepted},
      {"М*ОРЕ", E::Accepted},
      {"кто-т*о", E::Accepted},
      {"з*ам*ок", E::Accepted},  // two marks: an ambiguous word
      {"*окно", E::Accepted},
      {"ъ*ять", E::Accepted},
      // No mark.
      {"море", E::NoMark},
      {"", E::NoMark},
      // Not one word.
      {"*", E::NotOneWord},
      {"**", E::NotOneWord},
      {"-*", E::NotOneWord},
      {"12*34", E::NotOneWord},
      {"м*оре и гора", E::NotOneWord},
      {"м*оре ", E::NotOneWord},
      {"m*ore", E::NotOneWord},
      {"мо?р*е", E::NotOneWord},
      {"*и\nу", E::NotOneWord},
      // A mark the rhythm check refuses.
      {"ст*рела", E::MisplacedMark},
      {"дорога*", E::MisplacedMark},
      {"дия*", E::MisplacedMark},
      {"м**оре", E::MisplacedMark},
      {"*з*амок", E::MisplacedMark},  // the dictionary's own ambiguous form, not a word of a poem
  };
  for (const auto& [word, expected] : cases) {
    EXPECT_EQ(ClassifyDictionaryWord(W(word)), expected) << word;
  }
}

TEST_F(StressSharingTest, RefusedWordsAreNeverLearnt) {
  CScriptedAsker asker(m_run.m_questions);
  CStressDatabase db;
  for (const char* word : {"ст*рела", "дорога*", "*", "12*34", "м*оре и гора", "дия*", "*з*амок"}) {
    db.AddWord(W(word), m_run.Questions(RuleOptions()));
  }
  const CStressDatabase::CAddCounts counts =
      db.AddWords({W("ст*рела"), W("р*ека"), W("*"), W("река")}, m_run.Questions(RuleOptions()));
  EXPECT_EQ(counts.added, 1U);
  EXPECT_EQ(counts.refused, 2U);
  // Placement learns what the user marked only when the check accepts it.
  for (const char* marked : {"Стрел*а*", "Ст*рела", "стрел*а"}) {
    std::string word = W(marked);
    db.PlaceStress(word, m_run.Questions(RuleOptions()));
    EXPECT_EQ(U(word), marked);
  }
  EXPECT_EQ(db.GetFileBytes(), Lines({"р*ека", "стрел*а"}));
  EXPECT_TRUE(asker.m_asked.empty());
}

TEST_F(StressSharingTest, RefusedLinesOfAFileLoadButNeverMarkAPoem) {
  const std::string file = Lines({"ст*рела", "дорога*", "м*оре", "*з*амок", "*", "12*34"});
  WriteBytes(File(), file);
  g_Settings.m_askStresses = 0;
  CStressDatabase db;
  db.Load(File(), m_run.Questions(RuleOptions()));
  EXPECT_EQ(db.GetEntries().size(), 6U);
  for (const auto& [in, out] : std::vector<std::pair<const char*, const char*>>{
           {"Стрела", "Стрела"}, {"дорога", "дорога"}, {"море", "м*оре"}, {"замок", "замок"}}) {
    std::string word = W(in);
    db.PlaceStress(word, m_run.Questions(RuleOptions()));
    EXPECT_EQ(U(word), out) << in;
  }
  // Saved as they stand, while nothing replaced them.
  ASSERT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"*", "12*34", "дорога*", "*з*амок", "м*оре", "ст*рела"}));

  // The user's answer for such a word takes its place without a form question.
  g_Settings.m_askStresses = 1;
  CScriptedAsker asker(m_run.m_questions);
  asker.m_letters = {4};
  std::string word = W("Стрела");
  db.PlaceStress(word, m_run.Questions(RuleOptions()));
  EXPECT_EQ(U(word), "Стр*ела");
  EXPECT_EQ(asker.m_asked, std::vector<std::string>{"letter " + W("Стрела")});
  ASSERT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"*", "12*34", "дорога*", "*з*амок", "м*оре", "стр*ела"}));
}

// ---- two programs sharing the file ----

TEST_F(StressSharingTest, TwoDictionariesLearningOneWordTheLaterSaveWins) {
  WriteBytes(File(), Lines({"м*оре"}));
  g_Settings.m_askStresses = 0;
  CStressDatabase first;
  CStressDatabase second;
  first.Load(File(), m_run.Questions(RuleOptions()));
  second.Load(File(), m_run.Questions(RuleOptions()));
  first.AddWord(W("з*амок"), m_run.Questions(RuleOptions()));
  first.AddWord(W("р*ека"), m_run.Questions(RuleOptions()));
  second.AddWord(W("зам*ок"), m_run.Questions(RuleOptions()));
  second.AddWord(W("п*оле"), m_run.Questions(RuleOptions()));
  EXPECT_TRUE(first.HasUnsavedWords());

  ASSERT_TRUE(first.Save());
  EXPECT_FALSE(first.HasUnsavedWords());
  EXPECT_EQ(ReadBytes(File()), Lines({"з*амок", "м*оре", "р*ека"}));
  ASSERT_TRUE(second.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"зам*ок", "м*оре", "п*оле", "р*ека"}));
  // The later save also brought the other's words into memory.
  EXPECT_EQ(second.GetFileBytes(), ReadBytes(File()));

  // A save that learnt nothing since does not put back its old form.
  ASSERT_TRUE(first.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"зам*ок", "м*оре", "п*оле", "р*ека"}));
  EXPECT_EQ(first.GetFileBytes(), ReadBytes(File()));

  // An answer given later wins again, and so does making a word ambiguous.
  first.AddWord(W("з*ам*ок"), m_run.Questions(RuleOptions()));
  ASSERT_TRUE(first.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"*зам*ок", "м*оре", "п*оле", "р*ека"}));
}

TEST_F(StressSharingTest, TheFileAsItIsNowIsTakenNotAsItWasLoaded) {
  WriteBytes(File(), Lines({"м*оре", "р*ека"}));
  CStressDatabase db;
  db.Load(File(), m_run.Questions(RuleOptions()));
  db.AddWord(W("п*оле"), m_run.Questions(RuleOptions()));
  // Meanwhile another program removes a word, changes one and adds one,
  // writing its lines in any order and case.
  WriteBytes(File(), W("Р*ЕКА\r\nл*уг\nмор*е\r\n"));
  ASSERT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"л*уг", "мор*е", "п*оле", "р*ека"}));
  // The file gone: the words this dictionary learnt make it anew.
  fs::remove(File());
  db.AddWord(W("в*олны"), m_run.Questions(RuleOptions()));
  ASSERT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"в*олны"}));
}

// A word taken back (an undone click) leaves the file at the next save, and
// only that word: what another program added meanwhile stays.
TEST_F(StressSharingTest, AForgottenWordLeavesTheFile) {
  WriteBytes(File(), Lines({"м*оре"}));
  CStressDatabase db;
  db.Load(File(), m_run.Questions(RuleOptions()));
  db.AddWord(W("п*оле"), m_run.Questions(RuleOptions()));
  ASSERT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"м*оре", "п*оле"}));

  db.Forget(W("пол*е"));  // any form of the word
  EXPECT_EQ(db.Find(W("поле")), nullptr);
  EXPECT_TRUE(db.HasUnsavedWords());
  ASSERT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"м*оре"}));
  EXPECT_FALSE(db.HasUnsavedWords());

  // Merged with the file as another program left it.
  db.AddWord(W("р*ека"), m_run.Questions(RuleOptions()));
  ASSERT_TRUE(db.Save());
  WriteBytes(File(), Lines({"л*уг", "м*оре", "р*ека"}));
  db.Forget(W("р*ека"));
  ASSERT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"л*уг", "м*оре"}));

  // The last word taken out empties the file; learnt again, it comes back.
  CStressDatabase alone;
  WriteBytes(File(), Lines({"в*олны"}));
  alone.Load(File(), m_run.Questions(RuleOptions()));
  alone.Forget(W("в*олны"));
  ASSERT_TRUE(alone.Save());
  EXPECT_EQ(ReadBytes(File()), "");
  alone.Forget(W("г*ора"));
  alone.AddWord(W("гор*а"), m_run.Questions(RuleOptions()));
  ASSERT_TRUE(alone.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"гор*а"}));
}

TEST_F(StressSharingTest, AChangeOfTheSameSizeAndTimeIsStillTaken) {
  // A save writes its entries without reading the file's lines only when the
  // file holds what the entries came from: a change that keeps the size and
  // the time, or entries cleared in memory, still go through the merge.
  WriteBytes(File(), Lines({"м*оре", "р*ека"}));
  CStressDatabase db;
  db.Load(File(), m_run.Questions(RuleOptions()));
  db.AddWord(W("п*оле"), m_run.Questions(RuleOptions()));
  const fs::file_time_type time = fs::last_write_time(File());
  WriteBytes(File(), Lines({"м*оре", "рек*а"}));
  fs::last_write_time(File(), time);
  ASSERT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"м*оре", "п*оле", "рек*а"}));
  EXPECT_EQ(db.GetFileBytes(), ReadBytes(File()));

  db.Clear();
  db.AddWord(W("в*олны"), m_run.Questions(RuleOptions()));
  ASSERT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"в*олны", "м*оре", "п*оле", "рек*а"}));

  // Unchanged since that save: the word learnt next joins the same lines.
  db.AddWord(W("л*уг"), m_run.Questions(RuleOptions()));
  ASSERT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"в*олны", "л*уг", "м*оре", "п*оле", "рек*а"}));
}

TEST_F(StressSharingTest, ChangesSettledWhileLoadingReachTheFile) {
  WriteBytes(File(), Lines({"з*амок", "зам*ок", "м*оре"}));
  CScriptedAsker asker(m_run.m_questions);
  asker.m_forms = {2};
  CStressDatabase db;
  db.Load(File(), m_run.Questions(RuleOptions()));
  EXPECT_TRUE(db.HasUnsavedWords());
  ASSERT_TRUE(db.Save());
  EXPECT_EQ(ReadBytes(File()), Lines({"зам*ок", "м*оре"}));
}

TEST_F(StressSharingTest, LockHeldTooLongIsReportedAndNothingIsLost) {
  WriteBytes(File(), Lines({"м*оре"}));
  CStressDatabase db;
  db.Load(File(), m_run.Questions(RuleOptions()));
  db.AddWord(W("р*ека"), m_run.Questions(RuleOptions()));
  db.m_lockTimeout = std::chrono::milliseconds(50);
  {
    CFileLock other;
    std::error_code error;
    ASSERT_TRUE(other.Acquire(db.GetLockPath(), std::chrono::milliseconds(0), error)) << error.message();
    EXPECT_FALSE(db.Save());
    EXPECT_EQ(db.GetFileProblem(), CStressDatabase::EFileProblem::Busy);
    EXPECT_EQ(db.GetFileError(), std::errc::timed_out);
    EXPECT_EQ(ReadBytes(File()), Lines({"м*оре"}));
    EXPECT_TRUE(db.HasUnsavedWords());
#ifndef _WIN32
    // Reached through a link, the file has the same lock.
    fs::create_symlink(File(), m_dir / "link.txt");
    CStressDatabase linked;
    linked.Load(m_dir / "link.txt", m_run.Questions(RuleOptions()));
    linked.AddWord(W("п*оле"), m_run.Questions(RuleOptions()));
    linked.m_lockTimeout = std::chrono::milliseconds(10);
    EXPECT_EQ(linked.GetLockPath(), db.GetLockPath());
    EXPECT_FALSE(linked.Save());
    fs::remove(m_dir / "link.txt");
#endif
  }
  // The lock file lives only while held.
  EXPECT_EQ(m_dir.Listing(), "StressData.txt");
  ASSERT_TRUE(db.Save());
  EXPECT_EQ(db.GetFileProblem(), CStressDatabase::EFileProblem::None);
  EXPECT_EQ(ReadBytes(File()), Lines({"м*оре", "р*ека"}));
  EXPECT_EQ(m_dir.Listing(), "StressData.txt");
}

TEST_F(StressSharingTest, LockGoesToTheNextHolderWhenTheFileIsRemoved) {
  const fs::path lockFile = m_dir / "StressData.txt.lock";
  std::error_code error;
  CFileLock first;
  ASSERT_TRUE(first.Acquire(lockFile, std::chrono::milliseconds(0), error));
  CFileLock second;
  EXPECT_FALSE(second.Acquire(lockFile, std::chrono::milliseconds(30), error));
  EXPECT_EQ(error, std::errc::timed_out);
  first.Release();
  ASSERT_TRUE(second.Acquire(lockFile, std::chrono::milliseconds(0), error));
  EXPECT_TRUE(fs::exists(lockFile));
  EXPECT_FALSE(first.Acquire(lockFile, std::chrono::milliseconds(0), error));
}

// ---- a file that is there but cannot be read (POSIX pipes and modes) ----
#ifndef _WIN32

TEST_F(StressSharingTest, FileThatCannotBeReadIsNeverWrittenOver) {
  fs::create_directory(m_dir / "folder");
  ASSERT_EQ(mkfifo((m_dir / "pipe").c_str(), 0600), 0);
  struct Case {
    fs::path path;
    CStressDatabase::EFileProblem problem;
  };
  const Case cases[] = {
      {m_dir / "folder", CStressDatabase::EFileProblem::NotRegular},
      {m_dir / "pipe", CStressDatabase::EFileProblem::NotRegular},  // not opened: it would wait for a writer
      {"/dev/null", CStressDatabase::EFileProblem::NotRegular},
      {m_dir / "missing.txt", CStressDatabase::EFileProblem::None},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path.string());
    CStressDatabase db;
    db.AddWord(W("м*оре"), m_run.Questions(RuleOptions()));
    db.Load(c.path, m_run.Questions(RuleOptions()));
    EXPECT_EQ(db.GetFileProblem(), c.problem);
    EXPECT_EQ(db.GetEntries().size(), 1U);  // the entries stay as they were
    EXPECT_EQ(db.Save(), c.problem == CStressDatabase::EFileProblem::None);
  }
  EXPECT_TRUE(fs::is_directory(m_dir / "folder"));
  EXPECT_TRUE(fs::is_fifo(m_dir / "pipe"));
  EXPECT_EQ(ReadBytes(m_dir / "missing.txt"), Lines({"м*оре"}));
}

TEST_F(StressSharingTest, FileWithoutReadPermissionIsNeverWrittenOver) {
  WriteBytes(File(), Lines({"м*оре"}));
  fs::permissions(File(), fs::perms::owner_write);
  CStressDatabase db;
  if (geteuid() == 0) {
    // Permissions do not stop root: load as nobody.
    fs::permissions(m_dir.Path(), fs::perms::owner_all | fs::perms::others_exec);
    ASSERT_EQ(seteuid(65534), 0);
    db.Load(File(), m_run.Questions(RuleOptions()));
    ASSERT_EQ(seteuid(0), 0);
  } else {
    db.Load(File(), m_run.Questions(RuleOptions()));
  }
  EXPECT_EQ(db.GetFileProblem(), CStressDatabase::EFileProblem::Unreadable);
  EXPECT_EQ(db.GetFileError(), std::errc::permission_denied);
  db.AddWord(W("р*ека"), m_run.Questions(RuleOptions()));
  EXPECT_FALSE(db.Save());
  fs::permissions(File(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_EQ(ReadBytes(File()), Lines({"м*оре"}));
}

#endif

}  // namespace
