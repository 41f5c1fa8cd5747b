#pragma once

#include <deque>
#include <string>
#include <vector>

#include "common/StressAsker.h"

// Answers the stress questions from a script and records them in order, as
// "letter <word>" and "form <stored> <new>" (cp1251). An exhausted script
// declines the letter question and closes the form question (answer 3).
class CScriptedAsker : public CStressAsker {
 public:
  CScriptedAsker() = default;
  // Answers the questions of a run for as long as it lives.
  explicit CScriptedAsker(CStressQuestions& questions) : m_questions(&questions) { questions.asker = this; }
  ~CScriptedAsker() override;
  CScriptedAsker(const CScriptedAsker&) = delete;
  CScriptedAsker& operator=(const CScriptedAsker&) = delete;
  int AskLetter(const std::string& word, int preset) override;
  // The presets offered with the letter questions, in order.
  std::vector<int> m_presets;
  int AskTrueStress(const std::string& stored, const std::string& newForm) override;
  void SetWordPlace(const std::string& line, std::size_t begin, std::size_t length) override;

  std::deque<int> m_letters;
  std::deque<int> m_forms;
  std::vector<std::string> m_asked;
  // For every letter question, its line with the word in brackets ("" without a line).
  std::vector<std::string> m_places;

  // How many questions of one kind ("letter" or "form") were asked.
  int Count(const std::string& kind) const;

 private:
  CStressQuestions* m_questions = nullptr;
  std::string m_place;
};
