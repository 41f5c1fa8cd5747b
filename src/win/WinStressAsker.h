#pragma once

#include <windows.h>

#include <cstddef>
#include <string>

#include "common/StressAsker.h"

// The two stress questions as the window's dialogs, owned by the window.
class CWinStressAsker : public CStressAsker {
 public:
  explicit CWinStressAsker(HWND& owner) : m_owner(owner) {}
  int AskLetter(const std::string& word, int preset) override;
  int AskTrueStress(const std::string& stored, const std::string& newForm) override;
  void SetWordPlace(const std::string& line, std::size_t begin, std::size_t length) override;

 private:
  HWND& m_owner;
  std::string m_line;
  std::size_t m_wordBegin = 0;
  std::size_t m_wordLength = 0;
};
