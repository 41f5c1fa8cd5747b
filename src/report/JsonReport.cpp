// The analysis as JSON: the keys in a fixed order, texts in UTF-8, written
// straight into the result.
#include "report/JsonReport.h"

#include "meter/MetreFormula.h"
#include "meter/PoemAnalysis.h"
#include "report/JsonWriter.h"
#include "verse/Poem.h"

namespace {

// rhyme is the line's character of the rhyme scheme; guessed, when given, the
// words of the line whose stress is in doubt, and doubts the reason of each,
// after all the other keys.
void WriteLine(CJsonWriter& json, const CObjLine& line, const CLineAnalysisRes* result, int clausula, char rhyme,
               const std::vector<std::string>* guessed, const CLineMetre* metre,
               const std::vector<EStressDoubt>* doubts) {
  // The verse flag tells a reader which shape follows: a line without a result ends after it, save
  // for an optional cut, while a verse line goes on with its syllables and measures. Optional keys
  // are left out rather than written as null.
  json.BeginObject();
  json.Key("text");
  json.Cp1251String(line.m_text);
  json.Key("verse");
  json.Bool(result != nullptr);
  if (result == nullptr) {
    if (line.m_cut) {
      json.Key("cut");
      json.Bool(true);
    }
    json.EndObject();
    return;
  }
  json.Key("syllables");
  json.BeginArray();
  // One buffer serves every syllable, resized to each in turn, so that its storage is used again.
  // The characters are gathered as cp1251 and become UTF-8 only in Cp1251String.
  std::string text;
  for (const CObjWord& word : line.m_words) {
    for (const CObjSyllable& syllable : word.m_syllables) {
      text.resize(syllable.m_symbols.size());
      for (std::size_t k = 0; k < text.size(); ++k) {
        text[k] = syllable.m_symbols[k].m_char;
      }
      json.Cp1251String(text);
    }
  }
  json.EndArray();
  json.Key("scheme");
  json.String(result->m_lineScheme);
  json.Key("syllableCount");
  json.Int(result->m_syllableCount);
  json.Key("foot");
  json.Int(result->m_foot);
  json.Key("footName");
  json.Cp1251String(result->m_footName);
  json.Key("stresses");
  json.Int(result->m_stresses);
  json.Key("patternLength");
  json.Int(result->m_patternLength);
  json.Key("pattern");
  json.String(result->m_pattern);
  json.Key("score");
  json.Int(result->m_score);
  json.Key("corrected");
  json.String(result->m_corrected);
  json.Key("clausula");
  json.Int(clausula);
  json.Key("rhyme");
  // The view covers the parameter's own byte, so no terminator is needed. String passes it on as
  // UTF-8, so the character has to be ASCII.
  json.String(std::string_view(&rhyme, 1));
  if (metre != nullptr) {
    json.Key("metre");
    json.Cp1251String(metre->GetNotation());
    if (const std::string intervals = metre->GetIntervals(); !intervals.empty()) {
      json.Key("intervals");
      json.String(intervals);
    }
  }
  // A null pointer leaves the key out, while an empty list still writes an empty array, so a
  // reader can tell "not asked for" from "none found".
  if (guessed != nullptr) {
    json.Key("guessed");
    json.BeginArray();
    for (const std::string& word : *guessed) {
      json.Cp1251String(word);
    }
    json.EndArray();
  }
  if (line.m_cut) {
    json.Key("cut");
    json.Bool(true);
  }
  if (doubts != nullptr) {
    json.Key("doubt");
    json.BeginArray();
    for (const EStressDoubt doubt : *doubts) {
      json.String(StressDoubtName(doubt));
    }
    json.EndArray();
  }
  json.EndObject();
}

}  // namespace

// Walks the stanza positions, then the lines, then the rhymes through one writer. The poem is read
// line by line but the analysis by verse line, so the line loop keeps two counters.
std::string BuildJsonReport(const CPoem& poem, const CPoemAnalysis& analysis,
                            const std::vector<std::vector<std::string>>* guessed,
                            const std::vector<std::vector<EStressDoubt>>* doubts) {
  const CLineEndings& endings = analysis.m_endings;
  std::string out;
  out.reserve(512 + poem.m_lines.size() * 256);
  CJsonWriter json(out);
  json.BeginObject();
  json.Key("recognised");
  json.Bool(analysis.m_recognised);
  json.Key("sameStresses");
  json.Bool(analysis.m_sameStresses);
  json.Key("stanzaLength");
  json.Int(analysis.m_stanzaLength);
  json.Key("positions");
  json.BeginArray();
  for (std::size_t j = 0; j < analysis.m_stanzaSizes.size(); ++j) {
    const CObjSizeCounter& position = analysis.m_stanzaSizes[j];
    json.BeginObject();
    json.Key("foot");
    json.Int(position.m_foot);
    json.Key("footName");
    json.Cp1251String(position.m_footName);
    json.Key("stresses");
    json.Int(position.m_stresses);
    json.Key("patternLength");
    json.Int(position.m_patternLength);
    json.Key("pattern");
    json.String(position.m_pattern);
    json.Key("count");
    json.Int(position.m_count);
    json.Key("profile");
    json.BeginArray();
    // A position past the end of the profiles gets an empty array, so the key is there for each
    // position.
    if (j < endings.m_profiles.size()) {
      for (const int share : endings.m_profiles[j]) {
        json.Int(share);
      }
    }
    json.EndArray();
    // An unrecognised rhythm names no metre.
    json.Key("formula");
    json.Cp1251String(analysis.m_recognised ? FootFormula(position.m_foot, position.m_stresses) : std::string());
    json.EndObject();
  }
  json.EndArray();
  json.Key("lines");
  json.BeginArray();
  // k counts verse lines and index all lines: for a verse line, one that is not verse and another
  // verse line, the last has k 1 and index 2. Results, clausulae and metres go by k, guessed words
  // and doubts by index.
  std::size_t k = 0;
  std::size_t index = 0;
  // Empty lists that outlive the loop, so that a verse line past the end of the given vectors can
  // point at a real list and still gets its keys.
  static const std::vector<std::string> kNone;
  static const std::vector<EStressDoubt> kNoDoubts;
  for (const auto& line : poem.m_lines) {
    const bool verse = line->IsVerse() != 0 && k < analysis.m_lineResults.size() && k < endings.m_clausulae.size();
    const std::vector<std::string>* words = nullptr;
    if (guessed != nullptr) {
      words = index < guessed->size() ? &(*guessed)[index] : &kNone;
    }
    const std::vector<EStressDoubt>* reasons = nullptr;
    if (doubts != nullptr) {
      reasons = index < doubts->size() ? &(*doubts)[index] : &kNoDoubts;
    }
    ++index;
    if (verse) {
      const std::vector<CLineMetre>& metres = analysis.m_metres.m_lines;
      WriteLine(json, *line, &analysis.m_lineResults[k], endings.m_clausulae[k], endings.m_rhymeScheme[k], words,
                k < metres.size() ? &metres[k] : nullptr, reasons);
      ++k;
    } else {
      // With no result WriteLine returns before it reads the clausula and the rhyme, so -1 and '-'
      // only fill the places.
      WriteLine(json, *line, nullptr, -1, '-', words, nullptr, nullptr);
    }
  }
  json.EndArray();
  json.Key("rhymeScheme");
  json.String(endings.m_rhymeScheme);
  json.Key("rhymePairs");
  json.BeginArray();
  for (const CRhymePair& pair : endings.m_rhymePairs) {
    json.BeginObject();
    json.Key("lines");
    json.BeginArray();
    json.Int(pair.m_first);
    json.Int(pair.m_second);
    json.EndArray();
    json.Key("kind");
    json.String(pair.m_cost == 0 ? "exact" : "approximate");
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  // The result is taken from out before the writer is destroyed, so its destructor would come too
  // late to be relied on for the bytes still in its chunk.
  json.Flush();
  return out;
}
