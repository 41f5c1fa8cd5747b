#include "StressTestSupport.h"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>

#include "app/Settings.h"
#include "common/StopAsking.h"
#include "stress/StressDatabase.h"

int CScriptedAsker::AskLetter(const std::string& word) {
  m_asked.push_back("letter " + word);
  if (m_letters.empty()) {
    return -1;
  }
  const int answer = m_letters.front();
  m_letters.pop_front();
  return answer;
}

int CScriptedAsker::AskTrueStress(const std::string& stored, const std::string& newForm) {
  m_asked.push_back("form " + stored + " " + newForm);
  if (m_forms.empty()) {
    return 3;
  }
  const int answer = m_forms.front();
  m_forms.pop_front();
  return answer;
}

CTempDir::CTempDir() {
  static std::atomic<int> counter{0};
  m_path = std::filesystem::temp_directory_path() /
           ("ritmovid-stress-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(m_path);
  std::filesystem::create_directories(m_path);
}

CTempDir::~CTempDir() {
  std::error_code error;
  std::filesystem::remove_all(m_path, error);
}

std::string ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::filesystem::path StressData(const std::string& name) { return std::filesystem::path(RITMOVID_STRESS_DATA) / name; }

void ResetStressState() {
  g_StressDatabase.Clear();
  g_StressDatabase.m_path.clear();
  g_Settings.m_strdlg = 1;
  g_StopAsking = 0;
}
