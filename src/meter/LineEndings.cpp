/*
 * Collects the rhymes and clausulae of verse lines, either from an analysed poem or from plain
 * text lines. Both entry points build parallel lists with one entry per verse line, a text
 * pointer, a stanza number and a clausula, and hand the first two to FindRhymes. Only the analysed
 * poem also gets stress profiles, since they need the stanza patterns.
 */
#include "meter/LineEndings.h"

#include "common/Letters.h"
#include "meter/Clausula.h"
#include "meter/PoemAnalysis.h"
#include "meter/StressProfile.h"
#include "verse/Poem.h"

namespace {

// The rhyme scheme of verse lines given by their texts; a null text rhymes with nothing.
void FindRhymes(const std::vector<const std::string*>& texts, const std::vector<int>& stanzas, const CYoReading* yo,
                CLineEndings& endings) {
  // One marked monosyllable anywhere changes how every line is read, so all texts are scanned
  // before the first ending is taken.
  int monosyllablesMarked = 0;
  for (const std::string* text : texts) {
    if (text != nullptr && HasMarkedMonosyllable(*text) != 0) {
      monosyllablesMarked = 1;
      break;
    }
  }
  std::vector<CRhymeEnding> rhymes;
  rhymes.reserve(texts.size());
  for (const std::string* text : texts) {
    // A null text still takes a slot, keeping the endings in step with stanzas.
    rhymes.push_back(text != nullptr ? GetRhymeEnding(*text, monosyllablesMarked, yo) : CRhymeEnding());
  }
  CRhymes found = FindRhymes(rhymes, stanzas);
  endings.m_rhymeScheme = std::move(found.m_scheme);
  endings.m_rhymePairs = std::move(found.m_pairs);
}

}  // namespace

CLineEndings AnalyseEndings(const CPoem& poem, const CPoemAnalysis& analysis, const CYoReading* yo) {
  CLineEndings endings;
  std::vector<const std::string*> texts;
  std::vector<int> stanzas;
  int stanza = 0;
  bool gap = false;
  std::size_t k = 0;
  for (const auto& line : poem.m_lines) {
    if (line->IsVerse() == 0) {
      // Non-verse lines before the first verse open no stanza, and several in a row count as one
      // break.
      gap = !texts.empty();
      continue;
    }
    if (k == analysis.m_lineResults.size()) {
      break;
    }
    if (gap) {
      ++stanza;
      gap = false;
    }
    texts.push_back(&line->m_text);
    endings.m_clausulae.push_back(GetClausula(analysis.m_lineResults[k].m_lineScheme));
    stanzas.push_back(stanza);
    ++k;
  }
  FindRhymes(texts, stanzas, yo, endings);

  const std::size_t positions = analysis.m_stanzaSizes.size();
  for (std::size_t j = 0; j < positions; ++j) {
    std::vector<const std::string*> lines;
    for (std::size_t i = j; i < analysis.m_lineResults.size(); i += positions) {
      lines.push_back(&analysis.m_lineResults[i].m_lineScheme);
    }
    endings.m_profiles.push_back(GetStressProfile(analysis.m_stanzaSizes[j].m_pattern, lines));
  }
  return endings;
}

CLineEndings FindLineEndings(const std::vector<std::string>& lines, std::vector<int>& verse, const CYoReading* yo) {
  CLineEndings endings;
  std::vector<const std::string*> texts;
  std::vector<int> stanzas;
  verse.assign(lines.size(), 0);
  int stanza = 0;
  bool gap = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& text = lines[i];
    if (text.empty() || HasVowel(text) == 0) {
      gap = !texts.empty();
      continue;
    }
    if (gap) {
      ++stanza;
      gap = false;
    }
    verse[i] = 1;
    stanzas.push_back(stanza);
    CObjLine line;
    if (line.Parse(text) == 0) {
      // A line that has a vowel but fails to parse stays a verse line, without rhyme or clausula,
      // so the lists keep equal lengths.
      texts.push_back(nullptr);
      endings.m_clausulae.push_back(-1);
      continue;
    }
    texts.push_back(&text);
    endings.m_clausulae.push_back(GetClausula(line.GetScheme()));
  }
  FindRhymes(texts, stanzas, yo, endings);
  return endings;
}
