#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

#include "stress/Lexicon.h"

// The lexicon's answers to the words asked so far. A lexicon never changes,
// so one memo may serve every poem placed on one thread, one after another;
// it is not for two threads at once. It forgets everything once it holds
// most words, so that memory stays bounded over any number of poems.
class CLexiconAnswers {
 public:
  explicit CLexiconAnswers(const CLexicon& lexicon, std::size_t most = std::size_t{1} << 17);

  const CLexicon& Lexicon() const { return m_lexicon; }
  // CLexicon::Stresses of a lower-case word; the reference holds until the
  // next call.
  const CLexicon::CAnswer& Stresses(const std::string& lower);
  std::size_t GetSize() const { return m_answers.size(); }

 private:
  const CLexicon& m_lexicon;
  std::size_t m_most;
  std::unordered_map<std::string, CLexicon::CAnswer> m_answers;
};
