#include "stress/LexiconAnswers.h"

CLexiconAnswers::CLexiconAnswers(const CLexicon& lexicon, std::size_t most)
    : m_lexicon(lexicon), m_most(most > 0 ? most : 1) {}

const CLexicon::CAnswer& CLexiconAnswers::Stresses(const std::string& lower) {
  auto it = m_answers.find(lower);
  if (it == m_answers.end()) {
    if (m_answers.size() >= m_most) {
      m_answers.clear();
    }
    it = m_answers.emplace(lower, m_lexicon.Stresses(lower)).first;
  }
  return it->second;
}
