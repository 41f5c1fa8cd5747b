// The analysis as JSON: the keys in a fixed order, texts in UTF-8.
#include "report/JsonReport.h"

#include <nlohmann/json.hpp>

#include "common/Cp1251.h"
#include "meter/MetreFormula.h"
#include "meter/PoemAnalysis.h"
#include "verse/Poem.h"

namespace {

using Json = nlohmann::ordered_json;

// The reasons of a line's words in doubt, after all the other keys.
void AddDoubts(Json& json, const std::vector<EStressDoubt>* doubts) {
  if (doubts == nullptr) {
    return;
  }
  Json reasons = Json::array();
  for (const EStressDoubt doubt : *doubts) {
    reasons.push_back(StressDoubtName(doubt));
  }
  json["doubt"] = std::move(reasons);
}

// rhyme is the line's character of the rhyme scheme; guessed, when given, the
// words of the line whose stress is in doubt, and doubts the reason of each.
Json LineJson(const CObjLine& line, const CLineAnalysisRes* result, int clausula, char rhyme,
              const std::vector<std::string>* guessed, const CLineMetre* metre,
              const std::vector<EStressDoubt>* doubts) {
  Json json;
  json["text"] = Utf8FromCp1251(line.m_text);
  json["verse"] = result != nullptr;
  if (result == nullptr) {
    if (line.m_cut) {
      json["cut"] = true;
    }
    return json;
  }
  Json syllables = Json::array();
  for (int i = 0; i < line.GetSyllableCount(); ++i) {
    syllables.push_back(Utf8FromCp1251(line.GetSyllable(i)));
  }
  json["syllables"] = std::move(syllables);
  json["scheme"] = result->m_lineScheme;
  json["syllableCount"] = result->m_syllableCount;
  json["foot"] = result->m_foot;
  json["footName"] = Utf8FromCp1251(result->m_footName);
  json["stresses"] = result->m_stresses;
  json["patternLength"] = result->m_patternLength;
  json["pattern"] = result->m_pattern;
  json["score"] = result->m_score;
  json["corrected"] = result->m_corrected;
  json["clausula"] = clausula;
  json["rhyme"] = std::string(1, rhyme);
  if (metre != nullptr) {
    json["metre"] = Utf8FromCp1251(metre->GetNotation());
    if (const std::string intervals = metre->GetIntervals(); !intervals.empty()) {
      json["intervals"] = intervals;
    }
  }
  if (guessed != nullptr) {
    Json words = Json::array();
    for (const std::string& word : *guessed) {
      words.push_back(Utf8FromCp1251(word));
    }
    json["guessed"] = std::move(words);
  }
  if (line.m_cut) {
    json["cut"] = true;
  }
  AddDoubts(json, doubts);
  return json;
}

}  // namespace

std::string BuildJsonReport(const CPoem& poem, const CPoemAnalysis& analysis,
                            const std::vector<std::vector<std::string>>* guessed,
                            const std::vector<std::vector<EStressDoubt>>* doubts) {
  const CLineEndings& endings = analysis.m_endings;
  Json json;
  json["recognised"] = analysis.m_recognised;
  json["sameStresses"] = analysis.m_sameStresses;
  json["stanzaLength"] = analysis.m_stanzaLength;
  Json positions = Json::array();
  for (std::size_t j = 0; j < analysis.m_stanzaSizes.size(); ++j) {
    const CObjSizeCounter& position = analysis.m_stanzaSizes[j];
    Json entry;
    entry["foot"] = position.m_foot;
    entry["footName"] = Utf8FromCp1251(position.m_footName);
    entry["stresses"] = position.m_stresses;
    entry["patternLength"] = position.m_patternLength;
    entry["pattern"] = position.m_pattern;
    entry["count"] = position.m_count;
    entry["profile"] = j < endings.m_profiles.size() ? endings.m_profiles[j] : std::vector<int>();
    // An unrecognised rhythm names no metre.
    entry["formula"] =
        analysis.m_recognised ? Utf8FromCp1251(FootFormula(position.m_foot, position.m_stresses)) : std::string();
    positions.push_back(std::move(entry));
  }
  json["positions"] = std::move(positions);
  Json lines = Json::array();
  std::size_t k = 0;
  std::size_t index = 0;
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
      lines.push_back(LineJson(*line, &analysis.m_lineResults[k], endings.m_clausulae[k], endings.m_rhymeScheme[k],
                               words, k < metres.size() ? &metres[k] : nullptr, reasons));
      ++k;
    } else {
      lines.push_back(LineJson(*line, nullptr, -1, '-', words, nullptr, reasons));
    }
  }
  json["lines"] = std::move(lines);
  json["rhymeScheme"] = endings.m_rhymeScheme;
  Json pairs = Json::array();
  for (const CRhymePair& pair : endings.m_rhymePairs) {
    Json entry;
    entry["lines"] = {pair.m_first, pair.m_second};
    entry["kind"] = pair.m_cost == 0 ? "exact" : "approximate";
    pairs.push_back(std::move(entry));
  }
  json["rhymePairs"] = std::move(pairs);
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}
