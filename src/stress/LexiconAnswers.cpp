#include "stress/LexiconAnswers.h"

CLexiconAnswers::CLexiconAnswers(const CLexicon& lexicon, std::size_t most)
    : m_lexicon(lexicon), m_most(most > 0 ? most : 1) {}

const CLexicon::CAnswer& CLexiconAnswers::Stresses(const std::string& lower) {
  if (m_answers.size() >= m_most && !m_answers.contains(lower)) {
    m_answers.clear();
  }
  // One search for the word, whether it is there or not.
  const auto [it, added] = m_answers.try_emplace(lower);
  if (added) {
    try {
      it->second = m_lexicon.Stresses(lower);
    } catch (...) {
      // No answer kept that the lexicon did not give (out of memory).
      m_answers.erase(it);
      throw;
    }
  }
  return it->second;
}
