#pragma once

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "common/StressAsker.h"

// Answers the stress questions from a script and records them in order, as
// "letter <word>" and "form <stored> <new>" (cp1251). An exhausted script
// declines the letter question and closes the form question (answer 3).
class CScriptedAsker : public CStressAsker {
 public:
  CScriptedAsker() : m_scope(*this) {}
  int AskLetter(const std::string& word) override;
  int AskTrueStress(const std::string& stored, const std::string& newForm) override;

  std::deque<int> m_letters;
  std::deque<int> m_forms;
  std::vector<std::string> m_asked;

 private:
  CScopedStressAsker m_scope;
};

// A fresh folder under the system's temporary folder, removed at the end.
class CTempDir {
 public:
  CTempDir();
  ~CTempDir();
  CTempDir(const CTempDir&) = delete;
  CTempDir& operator=(const CTempDir&) = delete;
  const std::filesystem::path& Path() const { return m_path; }

 private:
  std::filesystem::path m_path;
};

std::string ReadBytes(const std::filesystem::path& path);
void WriteBytes(const std::filesystem::path& path, const std::string& bytes);
std::filesystem::path StressData(const std::string& name);

// Resets the process-wide state the stress code uses: an empty dictionary,
// asking allowed and on.
void ResetStressState();
