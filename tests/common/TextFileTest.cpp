/*
 * Checks decimal formatting, file reads with a size limit, and writes that fill a temporary file
 * and then rename it over the target. Most tests share a fixture with a scratch folder: a test
 * prepares files there, calls the function, then compares the target's bytes and the folder
 * listing, so a leftover temporary file shows up as an extra name. Two tests use hooks called
 * inside a write, one to raise a signal just before the rename and one to record the order of
 * flushes and rename. The hooks outlive a single call, so a test that sets them in this process
 * must clear them again.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#endif

#include "common/TextFile.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(IntToString, Values) {
  // INT_MIN has no positive counterpart in int, so a conversion that simply negates negative input
  // would overflow on the last case.
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {7, "7"}, {12, "12"}, {-3, "-3"}, {INT_MAX, "2147483647"}, {INT_MIN, "-2147483648"},
  };
  for (const auto& [value, text] : cases) {
    EXPECT_EQ(IntToString(value), text);
  }
}

// GoogleTest builds a new fixture object for each test, so files from one test don't appear in
// another's listing.
class WriteFile : public ::testing::Test {
 protected:
  CTempDir m_dir;
};

TEST_F(WriteFile, CreatesAndReplacesWithExactBytes) {
  const fs::path target = m_dir / "Result.htm";
  // The explicit length keeps the zero byte and what follows it: 14 bytes up to the second line
  // break, then 00, E0 and a newline make 17. Without it the string would end at 14.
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
  // A folder occupies the target's name, so a file cannot be renamed over it. The second call
  // fails for another reason, a parent folder that doesn't exist; the listing also proves that the
  // parent wasn't created.
  const fs::path folder = m_dir / "Result.htm";
  fs::create_directory(folder);
  EXPECT_FALSE(WriteFileAtomically(folder, "text"));
  EXPECT_FALSE(WriteFileAtomically(m_dir / "missing" / "Result.htm", "text"));
  EXPECT_EQ(m_dir.Listing(), "Result.htm");
  EXPECT_TRUE(fs::is_directory(folder));
}

// POSIX modes, links and devices; Windows makes links only with privileges.
#ifndef _WIN32
TEST_F(WriteFile, KeepsPermissionsAndFollowsLinks) {
  const fs::path target = m_dir / "Settings.dat";
  WriteBytes(target, "old");
  // Mode 0640 differs both from 0600, typical of private temporary files, and from 0644, which the
  // common umask 022 gives, so the check passes only if the old mode is carried over to the new
  // file.
  fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
  fs::create_symlink(target, m_dir / "link");
  ASSERT_TRUE(WriteFileAtomically(m_dir / "link", "new"));
  EXPECT_TRUE(fs::is_symlink(m_dir / "link"));
  EXPECT_EQ(ReadBytes(target), "new");
  EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

TEST_F(WriteFile, ALinkIsWrittenThroughEvenWhenItsTargetIsMissing) {
  fs::create_directory(m_dir / "words");
  // The relative target has to be resolved against the folder that holds the link, not the current
  // directory. The write goes from second to StressData.txt to words/StressData.txt and creates
  // the file there.
  fs::create_symlink("words/StressData.txt", m_dir / "StressData.txt");  // relative, dangling
  fs::create_symlink(m_dir / "StressData.txt", m_dir / "second");        // a link to the link
  ASSERT_TRUE(WriteFileAtomically(m_dir / "second", "new"));
  EXPECT_TRUE(fs::is_symlink(m_dir / "StressData.txt"));
  EXPECT_TRUE(fs::is_symlink(m_dir / "second"));
  EXPECT_EQ(ReadBytes(m_dir / "words" / "StressData.txt"), "new");

  // A link that names itself can't be resolved, so following links has to end with an error
  // instead of going round forever.
  fs::create_symlink("loop", m_dir / "loop");
  std::error_code error;
  EXPECT_FALSE(WriteFileAtomically(m_dir / "loop", "text", error));
  EXPECT_EQ(error, std::errc::too_many_symbolic_link_levels);
  EXPECT_TRUE(fs::is_symlink(m_dir / "loop"));
}

TEST_F(WriteFile, AReadOnlyFileIsNotReplaced) {
  const fs::path target = m_dir / "StressData.txt";
  WriteBytes(target, "old");
  // On POSIX a rename needs write permission on the folder, not on the file it replaces, so the
  // refusal has to come from looking at the target's own permissions.
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
  std::error_code error;
  EXPECT_FALSE(WriteFileAtomically(target, "new", error));
  EXPECT_EQ(error, std::errc::permission_denied);
  EXPECT_EQ(ReadBytes(target), "old");
  EXPECT_EQ(m_dir.Listing(), "StressData.txt");
}

// The kept files are read only when regular: a pipe is never waited on.
TEST_F(WriteFile, ReadRegularFileRefusesPipesDevicesAndFolders) {
  // This pipe has no writer, so an ordinary blocking open for reading would hang the test instead
  // of failing it.
  ASSERT_EQ(::mkfifo((m_dir / "Settings.dat").c_str(), 0600), 0);
  struct Case {
    fs::path path;
    std::error_code expected;
  };
  const Case cases[] = {
      {m_dir / "Settings.dat", NotRegularFileError()},
      {"/dev/zero", NotRegularFileError()},
      {m_dir.Path(), std::make_error_code(std::errc::is_a_directory)},
      {m_dir / "missing", std::make_error_code(std::errc::no_such_file_or_directory)},
  };
  for (const Case& c : cases) {
    // The preset value shows that a failed read leaves the caller's string untouched.
    std::string bytes = "kept";
    std::error_code error;
    EXPECT_FALSE(ReadRegularFile(c.path, bytes, error, 1000)) << c.path;
    EXPECT_EQ(error, c.expected) << c.path << ": " << error.message();
    EXPECT_EQ(bytes, "kept");
  }
  WriteBytes(m_dir / "file", "12345");
  std::string bytes;
  std::error_code error;
  // The limit is inclusive: five bytes pass with a limit of 5 and fail with 4.
  EXPECT_TRUE(ReadRegularFile(m_dir / "file", bytes, error, 5));
  EXPECT_EQ(bytes, "12345");
  EXPECT_FALSE(ReadRegularFile(m_dir / "file", bytes, error, 4));
  EXPECT_EQ(error, std::errc::file_too_large);
}

// A write interrupted before its rename leaves neither a temporary file nor a
// changed target, and the process still ends by the signal.
TEST_F(WriteFile, AnInterruptRemovesTheTemporaryFile) {
  const fs::path target = m_dir / "out.txt";
  WriteBytes(target, "old");
  for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    // The child sets its handlers and hook in its own copy of the process, so the parent's stay as
    // they were. If the signal fails to end it, _exit reports a normal exit, which the parent's
    // status check rejects, and skips the fixture's destructor, which belongs to the parent.
    if (child == 0) {
      ::signal(signal, SIG_DFL);
      RemoveTemporaryFilesOnInterrupt();
      // A static local can be used in the lambda without a capture.
      static int s_signal = 0;
      s_signal = signal;
      SetBeforeRenameHook([](const fs::path&) { ::raise(s_signal); });
      WriteFileAtomically(target, std::string(1 << 20, 'x'));
      ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_EQ(m_dir.Listing(), "out.txt") << signal;
    EXPECT_EQ(ReadBytes(target), "old");
  }
}

TEST_F(WriteFile, DevicesAreWrittenDirectly) {
  // Renaming a temporary file over a device would replace the device node with a regular file, so
  // the bytes must go into the device itself.
  EXPECT_TRUE(WriteFileAtomically("/dev/null", "text"));
  EXPECT_EQ(WriteTextFile("/dev/null", "text"), 1);
}
#endif

// WriteTextFile returns 1 on success and 0 on failure, not an error code.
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

TEST_F(WriteFile, ReadWholeFileSaysWhyAndStopsAtTheLimit) {
  std::string bytes = "kept";
  std::error_code error;
  EXPECT_FALSE(ReadWholeFile(m_dir / "missing", bytes, error));
  EXPECT_EQ(error, std::errc::no_such_file_or_directory) << error.message();
#ifndef _WIN32
  EXPECT_EQ(error.message(), "No such file or directory");
#endif
  EXPECT_FALSE(ReadWholeFile(m_dir.Path(), bytes, error));
  EXPECT_EQ(error, std::errc::is_a_directory);
  WriteBytes(m_dir / "file", "12345");
  EXPECT_FALSE(ReadWholeFile(m_dir / "file", bytes, error, 4));
  EXPECT_EQ(error, std::errc::file_too_large);
  EXPECT_EQ(bytes, "kept");
  ASSERT_TRUE(ReadWholeFile(m_dir / "file", bytes, error, 5));
  EXPECT_EQ(bytes, "12345");
#ifndef _WIN32
  // A device without end stops at the limit.
  EXPECT_FALSE(ReadWholeFile("/dev/zero", bytes, error, 1 << 20));
  // The device reports no useful size beforehand, so the limit has to be enforced while bytes
  // arrive. ReadRegularFile differs: it rejects the same device for its kind.
  EXPECT_EQ(error, std::errc::file_too_large);
#endif
}

// The order of the steps of one write, as the hooks see them.
std::vector<std::string> g_steps;

// The folder's own name is left out of the step, since a scratch folder's name isn't known to the
// test.
void RecordSync(const fs::path& flushed) {
  g_steps.push_back(fs::is_directory(flushed) ? "sync folder" : "sync " + flushed.filename().string());
}

void RecordRename(const fs::path& temp) { g_steps.push_back("rename " + temp.filename().string()); }

TEST_F(WriteFile, FlushesTheFileBeforeTheRenameAndTheFolderAfter) {
  g_steps.clear();
  SetSyncHook(RecordSync);
  SetBeforeRenameHook(RecordRename);
  // The result is stored and asserted only after both hooks are cleared: a failing ASSERT returns
  // at once and would leave them set for later tests.
  const bool written = WriteFileAtomically(m_dir / "Settings.dat", "options");
  SetSyncHook(nullptr);
  SetBeforeRenameHook(nullptr);
  ASSERT_TRUE(written);
#ifdef _WIN32
  // The rename itself is written through; a folder has nothing to flush.
  ASSERT_EQ(g_steps.size(), 2U);
#else
  ASSERT_EQ(g_steps.size(), 3U);
  EXPECT_EQ(g_steps[2], "sync folder");
#endif
  EXPECT_TRUE(g_steps[0].starts_with("sync Settings.dat.ritmovid-")) << g_steps[0];
  // Dropping the five characters of "sync " leaves the temporary name, which must be the very file
  // that is renamed next.
  EXPECT_EQ(g_steps[1], "rename " + g_steps[0].substr(5));
  EXPECT_TRUE(IsTemporaryFileName(g_steps[0].substr(5)));
  EXPECT_EQ(ReadBytes(m_dir / "Settings.dat"), "options");
}

// A match needs a target name, the marker, two non-empty runs of digits joined by a hyphen, and
// .tmp at the very end. Cleanup deletes by this pattern, so loosening it could remove a user's
// files.
TEST(TemporaryFileName, OnlyOurOwnPattern) {
  const std::pair<const char*, bool> cases[] = {
      {"StressData.txt.ritmovid-123-0.tmp", true},
      {"Result.htm.ritmovid-1-99.tmp", true},
      {"a.ritmovid-1-2.tmp", true},
      {".ritmovid-1-2.tmp", false},  // no target name
      {"StressData.txt.ritmovid-12a-0.tmp", false},
      {"StressData.txt.ritmovid-123.tmp", false},
      {"StressData.txt.ritmovid--0.tmp", false},
      {"StressData.txt.ritmovid-1-2.tmp.bak", false},
      {"StressData.txt.tmp123-4", false},
      {"notes.tmp", false},
  };
  for (const auto& [name, ours] : cases) {
    EXPECT_EQ(IsTemporaryFileName(name), ours) << name;
  }
}

TEST_F(WriteFile, RemovesOldTemporaryFilesOfKilledSaves) {
  // Five seconds past the age limit puts these files clearly on the stale side.
  const auto old = fs::file_time_type::clock::now() - kStaleTemporaryAge - std::chrono::seconds(5);
  // The first three match the pattern and must go, though two belong to targets other than the one
  // written below; the last two don't match and must stay despite their age.
  const char* names[] = {"StressData.txt.ritmovid-77-0.tmp", "Result.htm.ritmovid-78-3.tmp",
                         "Settings.dat.ritmovid-79-1.tmp", "notes.tmp", "StressData.txt.ritmovid-7-0.tmp.bak"};
  for (const char* name : names) {
    WriteBytes(m_dir / name, "left");
    fs::last_write_time(m_dir / name, old);
  }
  WriteBytes(m_dir / "Result.htm.ritmovid-80-0.tmp", "a save still running");  // fresh: kept
  fs::create_directory(m_dir / "Folder.ritmovid-81-0.tmp");                    // not a file: kept
  std::error_code unsupported;  // Windows' library cannot date a folder; it stays fresh there
  fs::last_write_time(m_dir / "Folder.ritmovid-81-0.tmp", old, unsupported);
  // The write itself triggers the cleanup of its folder.
  ASSERT_TRUE(WriteFileAtomically(m_dir / "StressData.txt", "words"));
  EXPECT_EQ(m_dir.Listing(),
            "Folder.ritmovid-81-0.tmp Result.htm.ritmovid-80-0.tmp StressData.txt "
            "StressData.txt.ritmovid-7-0.tmp.bak notes.tmp");
}

}  // namespace
