/*
 * Plays back queued answers from the front and logs each question before looking for its answer,
 * so unanswered questions are recorded too. SetWordPlace keeps the place that AskLetter logs, so
 * it has to be called first.
 */
#include "support/ScriptedAsker.h"

CScriptedAsker::~CScriptedAsker() {
  // Detaches only while the run still points here; a later asker may have taken over and must stay
  // connected.
  if (m_questions != nullptr && m_questions->asker == this) {
    m_questions->asker = nullptr;
  }
}

int CScriptedAsker::AskLetter(const std::string& word, int preset) {
  m_presets.push_back(preset);
  m_asked.push_back("letter " + word);
  m_places.push_back(m_place);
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

int CScriptedAsker::Count(const std::string& kind) const {
  int count = 0;
  for (const std::string& question : m_asked) {
    if (question.starts_with(kind + " ")) {
      ++count;
    }
  }
  return count;
}

void CScriptedAsker::SetWordPlace(const std::string& line, std::size_t begin, std::size_t length) {
  // For the line "a bc d", begin 2 and length 2 give "a [bc] d".
  m_place = line.empty() ? std::string()
                         : line.substr(0, begin) + "[" + line.substr(begin, length) + "]" + line.substr(begin + length);
}
