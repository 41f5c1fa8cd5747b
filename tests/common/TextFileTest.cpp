#include <gtest/gtest.h>
#include <sys/stat.h>

#include <climits>

#include "common/TextFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(IntToString, Values) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {7, "7"}, {12, "12"}, {-3, "-3"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(IntToString(value), text);
  }
}

class WriteFile : public ::testing::Test {
 protected:
  CTempDir m_dir;
};

TEST_F(WriteFile, CreatesAndReplacesWithExactBytes) {
  const fs::path target = m_dir / "Result.htm";
  const std::string first("<html>\r\nline\r\n\x00\xE0\n", 17);
  ASSERT_TRUE(WriteFileAtomically(target, first));
  EXPECT_EQ(ReadBytes(target), first);
  ASSERT_TRUE(WriteFileAtomically(target, "short"));
  EXPECT_EQ(ReadBytes(target), "short");
  ASSERT_TRUE(WriteFileAtomically(target, ""));
  EXPECT_EQ(ReadBytes(target), "");
  EXPECT_EQ(m_dir.Listing(), "Result.htm");  // no temporary file left behind
}

TEST_F(WriteFile, FailureLeavesTheOldFileAndNoTemporaryFile) {
  const fs::path folder = m_dir / "Result.htm";
  fs::create_directory(folder);
  EXPECT_FALSE(WriteFileAtomically(folder, "text"));
  EXPECT_FALSE(WriteFileAtomically(m_dir / "missing" / "Result.htm", "text"));
  EXPECT_EQ(m_dir.Listing(), "Result.htm");
  EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(WriteFile, KeepsPermissionsAndFollowsLinks) {
  const fs::path target = m_dir / "Settings.dat";
  WriteBytes(target, "old");
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(target, m_dir / "link");
  ASSERT_TRUE(WriteFileAtomically(m_dir / "link", "new"));
  EXPECT_TRUE(fs::is_symlink(m_dir / "link"));
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(WriteFile, DevicesAreWrittenDirectly) {
  EXPECT_TRUE(WriteFileAtomically("/dev/null", "text"));
  EXPECT_EQ(WriteTextFile("/dev/null", "text"), 1);
}

TEST_F(WriteFile, WriteTextFileReportsFailure) {
  EXPECT_EQ(WriteTextFile((m_dir / "Result.htm").string(), "page\r\n"), 1);
  EXPECT_EQ(ReadBytes(m_dir / "Result.htm"), "page\r\n");
  EXPECT_EQ(WriteTextFile((m_dir / "no" / "Result.htm").string(), "page"), 0);
}

TEST_F(WriteFile, ReadWholeFile) {
  std::string bytes = "kept";
  EXPECT_FALSE(ReadWholeFile(m_dir / "missing", bytes));
  EXPECT_FALSE(ReadWholeFile(m_dir.Path(), bytes));  // a folder, which throws when read as a stream
  EXPECT_EQ(bytes, "kept");
  WriteBytes(m_dir / "file", std::string("a\0b", 3));
  ASSERT_TRUE(ReadWholeFile(m_dir / "file", bytes));
  EXPECT_EQ(bytes, std::string("a\0b", 3));
}

}  // namespace
