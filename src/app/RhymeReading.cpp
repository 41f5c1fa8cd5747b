/*
 * Shares one ё reading, built on the lexicon, and uses it to label lines with their rhyme letter
 * and ending.
 */
#include "app/RhymeReading.h"

#include "common/Cp1251.h"
#include "meter/Clausula.h"
#include "meter/LineEndings.h"
#include "stress/Lexicon.h"
#include "stress/LexiconYoReading.h"

const CYoReading& RhymeYoReading() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid; the language makes this initialisation run once even with several threads.
  static const CLexiconYoReading reading(CLexicon::Get());
  return reading;
}

std::vector<std::string> RhymeMarginLabels(const std::vector<std::string>& lines, CLineEndingsCache* cache) {
  std::vector<int> verse;
  const CLineEndings endings = cache != nullptr ? FindLineEndings(lines, verse, &RhymeYoReading(), *cache)
                                                : FindLineEndings(lines, verse, &RhymeYoReading());
  std::vector<std::string> labels;
  labels.reserve(lines.size());
  // Counts verse lines only, as the endings are indexed by them: with verse 1, 0, 1 the third line
  // takes entry 1.
  std::size_t k = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (verse[i] == 0) {
      labels.emplace_back();
      continue;
    }
    std::string label = Utf8FromCp1251(std::string(1, endings.m_rhymeScheme[k]));
    const std::string& name = GetClausulaName(endings.m_clausulae[k]);
    if (!name.empty()) {
      label += ' ' + Utf8FromCp1251(name);
    }
    labels.push_back(std::move(label));
    ++k;
  }
  return labels;
}
