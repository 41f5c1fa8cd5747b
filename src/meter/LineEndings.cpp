/*
 * Gives verse lines their rhyme letters and clausulae by two routes: from an analysed poem, which
 * also yields stress profiles, or from typed lines through a cache. Both number stanzas by the
 * non-verse lines between them. Both also look for a marked monosyllable in the whole text before
 * reading the first rhyme ending, because that one flag is passed along for every line. The
 * endings and stanza numbers then go together to the rhyme search.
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
      // Leading non-verse lines open no stanza, and a run of them counts once: verse, blank,
      // blank, verse gives stanzas 0 and 1.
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
  // This cache dies with the call, but a line repeated within the text is still read only once.
  CLineEndingsCache cache;
  return FindLineEndings(lines, verse, yo, cache);
}

CLineEndings FindLineEndings(const std::vector<std::string>& lines, std::vector<int>& verse, const CYoReading* yo,
                             CLineEndingsCache& cache) {
  CLineEndings endings;
  // Facts used by this call gather here and replace the cache at the end, which drops the lines no
  // longer in the text.
  std::unordered_map<std::string, CLineEndingsCache::CLineFacts> kept;
  kept.reserve(lines.size());
  // Pointers to the values of an unordered_map survive its rehashing, so they hold while kept
  // grows; repeated lines share one.
  std::vector<CLineEndingsCache::CLineFacts*> facts;
  std::vector<int> stanzas;
  verse.assign(lines.size(), 0);
  int stanza = 0;
  bool gap = false;
  bool monosyllablesMarked = false;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string& text = lines[i];
    if (text.empty() || HasVowel(text) == 0) {
      gap = !facts.empty();
      continue;
    }
    if (gap) {
      ++stanza;
      gap = false;
    }
    verse[i] = 1;
    stanzas.push_back(stanza);
    auto found = kept.find(text);
    // The new map comes first, since a repeated line's facts have already been moved out of the
    // cache.
    if (found == kept.end()) {
      const auto old = cache.m_lines.find(text);
      if (old != cache.m_lines.end()) {
        found = kept.emplace(text, std::move(old->second)).first;
        cache.m_lines.erase(old);
      } else {
        // A line that fails to parse keeps these defaults and is cached too, so the next call does
        // not parse it again.
        CLineEndingsCache::CLineFacts read;
        CObjLine line;
        if (line.Parse(text) != 0) {
          read.parsed = true;
          read.clausula = GetClausula(line.GetScheme());
          read.marksMonosyllable = HasMarkedMonosyllable(text) != 0;
        }
        found = kept.emplace(text, std::move(read)).first;
      }
    }
    CLineEndingsCache::CLineFacts& line = found->second;
    facts.push_back(&line);
    endings.m_clausulae.push_back(line.parsed ? line.clausula : -1);
    monosyllablesMarked = monosyllablesMarked || (line.parsed && line.marksMonosyllable);
  }
  std::vector<CRhymeEnding> rhymes;
  rhymes.reserve(facts.size());
  std::size_t k = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (verse[i] == 0) {
      continue;
    }
    CLineEndingsCache::CLineFacts& line = *facts[k++];
    if (!line.parsed) {
      rhymes.emplace_back();
      continue;
    }
    // Each value of the flag has its own slot, so when a mark elsewhere flips it, endings read
    // under the other value stay ready for its return.
    std::optional<CRhymeEnding>& rhyme = line.rhymes[monosyllablesMarked ? 1 : 0];
    if (!rhyme) {
      rhyme = GetRhymeEnding(lines[i], monosyllablesMarked ? 1 : 0, yo);
    }
    rhymes.push_back(*rhyme);
  }
  CRhymes found = FindRhymes(rhymes, stanzas);
  endings.m_rhymeScheme = std::move(found.m_scheme);
  endings.m_rhymePairs = std::move(found.m_pairs);
  cache.m_lines = std::move(kept);
  return endings;
}
