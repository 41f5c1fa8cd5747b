/*
 * Checks where the program keeps its files: a user folder derived from the environment or from a
 * given base folder, and files of the current folder. The POSIX tests change variables through a
 * scoped object that restores them, so nested settings must unwind in reverse order. Paths are
 * first compared as values, then the folders are made, and an empty path is the answer when no
 * folder can be had.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/UserFiles.h"
#include "support/TempDir.h"

namespace {

// The folders of POSIX systems, set through the environment.
#ifndef _WIN32
// Sets an environment variable while it lives; nullptr unsets it.
class CEnvironment {
 public:
  CEnvironment(const char* name, const char* value) : m_name(name) {
    // The old value is copied before Set, since changing the environment may invalidate the
    // pointer getenv returned.
    if (const char* old = std::getenv(name)) {  // NOLINT(concurrency-mt-unsafe)
      m_old = old;
    }
    Set(value);
  }
  ~CEnvironment() { Set(m_old ? m_old->c_str() : nullptr); }
  // A copy would restore the variable a second time, at the wrong moment.
  CEnvironment(const CEnvironment&) = delete;
  CEnvironment& operator=(const CEnvironment&) = delete;

 private:
  void Set(const char* value) {
    if (value == nullptr) {
      unsetenv(m_name);  // NOLINT(concurrency-mt-unsafe)
    } else {
      setenv(m_name, value, 1);  // NOLINT(concurrency-mt-unsafe)
    }
  }
  // Only the pointer is kept, so the name must outlive the object; the tests pass string literals.
  const char* m_name;
  // Empty means the variable was unset, which differs from set to an empty string.
  std::optional<std::string> m_old;
};

TEST(UserFiles, TheUserFolderFollowsXdgDataHomeThenHome) {
  CTempDir dir;
  const std::string data = (dir / "data").string();
  const std::string home = (dir / "home").string();
  CEnvironment homeVariable("HOME", home.c_str());
  {
    CEnvironment xdg("XDG_DATA_HOME", data.c_str());
    EXPECT_EQ(UserFolderPath(), dir / "data" / "ritmovid");
  }
  // An unset, empty or relative XDG_DATA_HOME falls back to HOME. The cast gives the list one
  // element type, which a bare nullptr would prevent.
  for (const char* unusable : {static_cast<const char*>(nullptr), "", "relative/path"}) {
    CEnvironment xdg("XDG_DATA_HOME", unusable);
    EXPECT_EQ(UserFolderPath(), dir / "home" / ".local" / "share" / "ritmovid");
  }
  CEnvironment xdg("XDG_DATA_HOME", nullptr);
  CEnvironment noHome("HOME", nullptr);
  EXPECT_TRUE(UserFolderPath().empty());
  EXPECT_TRUE(KeptPoemPath().empty());
}

TEST(UserFiles, TheFolderIsMadeWhenNeeded) {
  CTempDir dir;
  const std::string data = (dir / "data").string();
  CEnvironment xdg("XDG_DATA_HOME", data.c_str());
  EXPECT_EQ(KeptPoemPath(), dir / "data" / "ritmovid" / "Poem.txt");
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data" / "ritmovid"));
  // A file where the folder should be.
  WriteBytes(dir / "file", "x");
  const std::string file = (dir / "file").string();
  // The base is now a regular file, so no folder can be made below it. This object is destroyed
  // before xdg and puts the first value back.
  CEnvironment blocked("XDG_DATA_HOME", file.c_str());
  EXPECT_TRUE(MakeUserFolder().empty());
}
#endif

TEST(UserFiles, FilesOfTheCurrentFolder) {
  const CTempDir dir(true);
  EXPECT_EQ(CurrentFolderFile(kDictionaryFileName), std::filesystem::current_path() / "StressData.txt");
  EXPECT_EQ(CurrentFolderFile(kOptionsFileName).filename(), "Settings.dat");
  EXPECT_EQ(CurrentFolderFile(kReportFileName).filename(), "Result.htm");
}

// The Windows window finds the roaming folder through the system and makes its folder there.
TEST(UserFiles, TheFolderInRoamingDataIsMadeWhenNeeded) {
  const CTempDir dir;
  EXPECT_TRUE(UserFolderIn({}).empty());
  const std::filesystem::path folder = UserFolderIn(dir / "Roaming");
  EXPECT_EQ(folder, dir / "Roaming" / "Ritmovid");
  // The test does not create Roaming, so the missing parent has to be made too.
  EXPECT_EQ(MakeFolder(folder), folder);
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  // A folder that already exists counts as success.
  EXPECT_EQ(MakeFolder(folder), folder);
  EXPECT_TRUE(MakeFolder({}).empty());
  WriteBytes(dir / "file", "x");
  EXPECT_TRUE(MakeFolder(dir / "file").empty());
  EXPECT_TRUE(MakeFolder(dir / "file" / "below").empty());
}

}  // namespace
