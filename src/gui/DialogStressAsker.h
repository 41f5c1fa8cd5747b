#pragma once

#include <QPointer>
#include <QWidget>

#include "common/StressAsker.h"

// Asks the stress questions with the two dialogs, modal over the main window.
class CDialogStressAsker : public CStressAsker {
 public:
  explicit CDialogStressAsker(QWidget* parent = nullptr) : m_parent(parent) {}

  int AskLetter(const std::string& word, int preset) override;
  int AskTrueStress(const std::string& stored, const std::string& newForm) override;
  void SetWordPlace(const std::string& line, std::size_t begin, std::size_t length) override;

 private:
  QPointer<QWidget> m_parent;
  std::string m_line;
  std::size_t m_wordBegin = 0;
  std::size_t m_wordLength = 0;
};
