#pragma once

#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/Settings.h"
#include "common/StressAsker.h"
#include "stress/StressOptions.h"

// Stops the run with the failed condition named.
#define FUZZ_CHECK(condition)                                                            \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

// Placement by the rules and the dictionary only, asking as the options say.
inline CStressOptions RuleOptions() { return CStressOptions{g_Settings.m_askStresses != 0, false}; }

// The questions of a run when the options ask, else nullptr.
inline CStressQuestions* RuleQuestions(CStressQuestions& questions) { return RuleOptions().ask ? &questions : nullptr; }

// A file of this process in the temporary folder, removed when the run ends.
class CScratchFile {
 public:
  explicit CScratchFile(const std::string& name)
      : m_path(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(getpid()) + ".txt")) {}
  ~CScratchFile() {
    std::error_code error;
    std::filesystem::remove(m_path, error);
  }
  CScratchFile(const CScratchFile&) = delete;
  CScratchFile& operator=(const CScratchFile&) = delete;
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

// Answers the form question 1, 2, 3 in turn, and the letter question with
// -1 (declined), 0 (no choice) and then every letter of the word in turn.
// Every question and its answer is recorded.
class CScriptedAsker : public CStressAsker {
 public:
  int AskLetter(const std::string& word, int /*preset*/) override {
    const int answer = static_cast<int>(m_letters++ % (word.size() + 2)) - 1;
    m_log.push_back("L" + word + "=" + std::to_string(answer));
    return answer;
  }
  int AskTrueStress(const std::string& stored, const std::string& newForm) override {
    const int answer = static_cast<int>(m_forms++ % 3) + 1;
    m_log.push_back("F" + stored + "|" + newForm + "=" + std::to_string(answer));
    return answer;
  }
  const std::vector<std::string>& Log() const { return m_log; }

 private:
  std::size_t m_letters = 0;
  std::size_t m_forms = 0;
  std::vector<std::string> m_log;
};
