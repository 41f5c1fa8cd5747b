// Faults while writing the three files: a folder that cannot be written, a
// process killed in the middle of a save, a full disk. The old file stays
// whole or the new one is there whole; a failure is never reported as success.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <random>
#include <sstream>
#include <thread>

#include "cli/CliCommands.h"
#include "common/Archive.h"
#include "common/Settings.h"
#include "common/TextFile.h"
#include "hardening/HardeningSupport.h"
#include "stress/StressDatabase.h"
#include "support/PlacementRun.h"
#include "support/RuleOptions.h"
#include "support/SettingsGuard.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"

namespace fs = std::filesystem;

namespace {

const std::string kPoem =
    "Над р*ечкой т*уман н*очью,\nИ в*етер сп*ит в трав*е,\n"
    "Л*уна гляд*ит в ок*ошко,\nИ т*ихо в м*оей м*оле.\n";

struct CRun {
  int status;
  std::string err;
};

CRun Invoke(int (*command)(const std::vector<std::string>&, CCliIo&), const std::vector<std::string>& args) {
  std::istringstream in;
  std::ostringstream out;
  std::ostringstream err;
  CCliIo io{in, out, err};
  const int status = command(args, io);
  return {status, err.str()};
}

// The three files of a folder with their old content; checks that they kept it.
class CFolderWithOldFiles {
 public:
  CFolderWithOldFiles() : m_dir(true) {
    fs::permissions(m_dir.Path(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                      fs::perms::others_read | fs::perms::others_exec);
    for (const auto& [name, bytes] : Old()) {
      WriteBytes(m_dir / name, bytes);
      fs::permissions(m_dir / name,
                      fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    }
  }
  static std::vector<std::pair<std::string, std::string>> Old() {
    return {{"Settings.dat", "old options"},
            {"StressData.txt", W("м*оре\r\n")},
            {"Result.htm", "<html>old"},
            {"poem.txt", kPoem}};
  }
  void ExpectUnchanged(const char* when) const {
    EXPECT_EQ(m_dir.Listing(), "Result.htm Settings.dat StressData.txt poem.txt") << when;
    for (const auto& [name, bytes] : Old()) {
      EXPECT_EQ(ReadBytes(m_dir / name), bytes) << name << ", " << when;
    }
  }
  const CTempDir& Dir() const { return m_dir; }

 private:
  CTempDir m_dir;
};

// Takes the right to write the folder away while it lives: by the folder's
// mode, or for root, whom modes do not stop, by acting as nobody.
class CNoWriteAccess {
 public:
  explicit CNoWriteAccess(const fs::path& folder) : m_folder(folder) {
    if (geteuid() == 0) {
      m_dropped = seteuid(65534) == 0;
    } else {
      fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::remove);
    }
  }
  ~CNoWriteAccess() {
    if (m_dropped) {
      EXPECT_EQ(seteuid(0), 0);
    } else if (geteuid() != 0) {
      fs::permissions(m_folder, fs::perms::owner_write, fs::perm_options::add);
    }
  }
  CNoWriteAccess(const CNoWriteAccess&) = delete;
  CNoWriteAccess& operator=(const CNoWriteAccess&) = delete;
  bool Active() const { return m_dropped || geteuid() != 0; }

 private:
  fs::path m_folder;
  bool m_dropped = false;
};

class WriteFaults : public ::testing::Test {
 protected:
  CPlacementRun m_run;
  // The options file of the folder (its old content is not readable as one).
  void SetUp() override { g_Settings.Load(); }

  CSettingsGuard m_guard;
  CFolderWithOldFiles m_folder;
};

TEST_F(WriteFaults, FolderThatCannotBeWritten) {
  m_run.m_dictionary.Load(std::filesystem::current_path() / "StressData.txt", m_run.Questions(RuleOptions()));
  ASSERT_EQ(m_run.m_dictionary.GetEntries().size(), 1U);
  m_run.m_dictionary.AddWord(W("молок*о"), m_run.Questions(RuleOptions()));
  g_Settings.m_findFaults = 0;
  {
    CNoWriteAccess noWrite(m_folder.Dir().Path());
    ASSERT_TRUE(noWrite.Active());
    EXPECT_FALSE(g_Settings.Save());
    EXPECT_FALSE(m_run.m_dictionary.Save());
    EXPECT_EQ(WriteTextFile("Result.htm", "<html>new"), 0);
  }
  m_folder.ExpectUnchanged("after the failed writes");
  // The words stay in memory and reach the file at the next save that works.
  EXPECT_TRUE(m_run.m_dictionary.Save());
  EXPECT_EQ(ReadBytes("StressData.txt"), W("молок*о\r\nм*оре\r\n"));
}

TEST_F(WriteFaults, ToolInAFolderThatCannotBeWritten) {
  CNoWriteAccess noWrite(m_folder.Dir().Path());
  ASSERT_TRUE(noWrite.Active());
  const CRun check = Invoke(RunCheck, {"poem.txt"});
  EXPECT_EQ(check.status, kExitUsage);
  EXPECT_NE(check.err.find("не удалось записать Result.htm"), std::string::npos) << check.err;
  const CRun place = Invoke(RunPlace, {"poem.txt", "-o", "placed.txt", "--no-ask"});
  EXPECT_EQ(place.status, kExitUsage) << place.err;
  // The text goes to standard output, but the dictionary, unchanged by the
  // run, still could not be saved.
  const CRun placeOut = Invoke(RunPlace, {"poem.txt", "-o", "-", "--no-ask"});
  EXPECT_EQ(placeOut.status, kExitUsage);
  EXPECT_NE(placeOut.err.find("не удалось записать словарь"), std::string::npos) << placeOut.err;
  const CRun import = Invoke(RunDict, {"import", "poem.txt"});
  EXPECT_EQ(import.status, kExitUsage) << import.err;
  m_folder.ExpectUnchanged("after the tool's failed writes");
}

// What the save in the child is to write.
std::string expectedTempBytes;

// Stops the process where a save would rename its temporary file; the exit
// status says whether the temporary file was complete then.
void DieBeforeRename(const fs::path& temp) { _exit(ReadBytes(temp) == expectedTempBytes ? 42 : 43); }

// Runs save in a child process that is killed before the rename.
void KillInsideSave(const std::string& expected, const std::function<void()>& save) {
  expectedTempBytes = expected;
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    SetBeforeRenameHook(DieBeforeRename);
    save();
    _exit(1);  // the hook was not reached
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 42);
}

TEST_F(WriteFaults, KilledBetweenWritingAndRenaming) {
  m_run.m_dictionary.Load(std::filesystem::current_path() / "StressData.txt", m_run.Questions(RuleOptions()));
  m_run.m_dictionary.AddWord(W("молок*о"), m_run.Questions(RuleOptions()));
  g_Settings.m_countStresses = 0;
  CSettings expected;
  expected.m_countStresses = 0;
  CArchive ar;
  expected.Serialize(ar);
  KillInsideSave(ar.GetBuffer(), [] { g_Settings.Save(); });
  KillInsideSave(m_run.m_dictionary.GetFileBytes(), [this] { m_run.m_dictionary.Save(); });
  KillInsideSave("<html>new", [] { WriteTextFile("Result.htm", "<html>new"); });
  for (const auto& [name, bytes] : CFolderWithOldFiles::Old()) {
    EXPECT_EQ(ReadBytes(name), bytes) << name;
  }
  // The next saves replace each file whole; what the killed ones left is only
  // their temporary files.
  ASSERT_TRUE(g_Settings.Save());
  ASSERT_TRUE(m_run.m_dictionary.Save());
  ASSERT_EQ(WriteTextFile("Result.htm", "<html>new"), 1);
  CSettings read;
  read.Load();
  EXPECT_EQ(read.m_countStresses, 0);
  EXPECT_EQ(ReadBytes("StressData.txt"), W("молок*о\r\nм*оре\r\n"));
  EXPECT_EQ(ReadBytes("Result.htm"), "<html>new");
}

// A child writes two large files in turn over the same name and is killed at
// random moments (most land in the rename, which completes or not at all):
// the file is always one of the two, whole.
TEST_F(WriteFaults, KilledAtRandomMomentsWhileWriting) {
  const std::string first(4 << 20, 'a');
  const std::string second(3 << 20, 'b');
  std::mt19937 random(7);
  const fs::path target = fs::current_path() / "StressData.txt";
  WriteBytes(target, first);
  for (int round = 0; round < 20; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {
        WriteFileAtomically(target, second);
        WriteFileAtomically(target, first);
      }
    }
    std::this_thread::sleep_for(std::chrono::microseconds(5000 + random() % 20000));
    kill(child, SIGKILL);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    const std::string now = ReadBytes(target);
    EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
  }
}

TEST_F(WriteFaults, FullDiskIsReported) {
  ASSERT_TRUE(fs::exists("/dev/full"));
  EXPECT_EQ(WriteTextFile("/dev/full", "<html>"), 0);
  EXPECT_EQ(WriteTextFile("/dev/full", std::string(1 << 20, 'x')), 0);
  CSettings settings;
  settings.m_path = "/dev/full";
  EXPECT_FALSE(settings.Save());
  m_run.m_dictionary.AddWord(W("м*оре"), m_run.Questions(RuleOptions()));
  m_run.m_dictionary.m_path = "/dev/full";
  EXPECT_FALSE(m_run.m_dictionary.Save());

  WriteBytes("poem.txt", kPoem);
  const CRun check = Invoke(RunCheck, {"poem.txt", "-o", "/dev/full"});
  EXPECT_EQ(check.status, kExitUsage);
  EXPECT_NE(check.err.find("не удалось записать /dev/full"), std::string::npos) << check.err;
  m_folder.ExpectUnchanged("after writing to a full disk");
}

}  // namespace
