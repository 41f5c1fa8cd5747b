// Many ritmovid-cli processes learning into one dictionary at the same time.
#include <gtest/gtest.h>
#ifdef _WIN32
#include <windows.h>
#else
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <set>
#include <string>
#include <vector>

#include "common/Cp1251.h"
#include "support/TempDir.h"

namespace {

// Word n of 1,000: three syllables, the mark before the second vowel.
std::string Word(int n) {
  // The three digits of n choose the syllables, so different numbers give different words.
  // Word(123) takes ве, ги and до and makes вег*идо. From 1,000 up the first index would pass the
  // end of the table.
  static const char* const kSyllables[] = {"ба", "ве", "ги", "до", "жу", "зы", "ка", "ле", "ми", "но"};
  // A Cyrillic letter is two bytes in UTF-8, so the first two bytes are the consonant and the star
  // goes between it and the vowel.
  const std::string second = kSyllables[(n / 10) % 10];
  return kSyllables[n / 100] + second.substr(0, 2) + "*" + second.substr(2) + kSyllables[n % 10];
}

#ifdef _WIN32
using CChild = HANDLE;

// The tool in dir with the arguments; nullptr when it cannot start.
CChild Start(const std::filesystem::path& dir, const std::string& poem, const std::string& out) {
  // Widening char by char is right only for ASCII, which the names made by the test are.
  std::wstring line = L"\"" RITMOVID_CLI_W L"\" place " + std::wstring(poem.begin(), poem.end()) +
                      L" --no-ask --no-lexicon -o " + std::wstring(out.begin(), out.end()) + L" --dict StressData.txt";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  // CreateProcessW may write into its command line, so it gets the string's own buffer and not a
  // constant.
  if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, dir.c_str(), &startup, &process)) {
    return nullptr;
  }
  CloseHandle(process.hThread);
  // The caller now owns the process handle; Wait closes it.
  return process.hProcess;
}

// Waits for the child; its exit status, or -1.
int Wait(CChild child) {
  if (child == nullptr || WaitForSingleObject(child, INFINITE) != WAIT_OBJECT_0) {
    return -1;
  }
  DWORD status = 0;
  GetExitCodeProcess(child, &status);
  CloseHandle(child);
  return static_cast<int>(status);
}
#else
using CChild = pid_t;

CChild Start(const std::filesystem::path& dir, const std::string& poem, const std::string& out) {
  const pid_t child = fork();
  if (child == 0) {
    // The folder changes only in the child, so the parent and the other children are not affected.
    if (chdir(dir.c_str()) != 0) {
      _exit(100);
    }
    execl(RITMOVID_CLI, RITMOVID_CLI, "place", poem.c_str(), "--no-ask", "--no-lexicon", "-o", out.c_str(), "--dict",
          "StressData.txt", static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit ends the child without running the exit handlers or
    // flushing the buffers copied from the test process.
    _exit(101);
  }
  return child;
}

int Wait(CChild child) {
  int status = -1;
  // A child ended by a signal has no exit status and gives -1, which fails the check for 0.
  if (waitpid(child, &status, 0) != child || !WIFEXITED(status)) {
    return -1;
  }
  return WEXITSTATUS(status);
}
#endif

TEST(CliSharedDictionary, ConcurrentPlacementsLoseNoWord) {
  // The product 8 * 5 * 25 is 1,000, exactly the range of Word. The last number is (4 * 8 + 7) *
  // 25 + 24 = 999.
  constexpr int kProcesses = 8;
  constexpr int kRounds = 5;
  constexpr int kWords = 25;
  const CTempDir dir;
  std::set<std::string> expected;
  for (int round = 0; round < kRounds; ++round) {
    std::vector<CChild> children;
    for (int p = 0; p < kProcesses; ++p) {
      std::string poem;
      for (int k = 0; k < kWords; ++k) {
        const std::string word = Word((round * kProcesses + p) * kWords + k);
        expected.insert(Cp1251FromUtf8(word));
        poem += word + (k % 5 == 4 ? ",\n" : " ");
      }
      const std::string name = "poem-" + std::to_string(round) + "-" + std::to_string(p) + ".txt";
      WriteBytes(dir / name, poem);
      // All eight are started before any is waited for, so their updates of the dictionary can
      // overlap.
      children.push_back(Start(dir.Path(), name, name + ".out"));
    }
    for (const CChild child : children) {
      const int status = Wait(child);
      EXPECT_EQ(status, 0) << "round " << round;
    }
  }
  const std::string saved = ReadBytes(dir / "StressData.txt");
  std::set<std::string> lines;
  // Only lines closed by CRLF are collected, so a last line cut short would be missed and fail the
  // comparison.
  for (std::size_t start = 0, end = 0; (end = saved.find("\r\n", start)) != std::string::npos; start = end + 2) {
    lines.insert(saved.substr(start, end - start));
  }
  EXPECT_EQ(lines.size(), static_cast<std::size_t>(kProcesses * kRounds * kWords));
  EXPECT_EQ(lines, expected);
  // Nothing but the poems, their outputs and the dictionary: no lock file, no temporary file.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(name == "StressData.txt" || name.starts_with("poem-")) << name;
    ++files;
  }
  // One dictionary, and a poem with its output for each of the 40 runs, make 81 files.
  EXPECT_EQ(files, 1 + 2 * kProcesses * kRounds);
}

}  // namespace
