// ritmovid-cli scan: the analysis of a poem as one line of JSON.
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/CliCommand.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "meter/AnalysisDriver.h"
#include "meter/PoemSize.h"
#include "verse/Poem.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr const char* kScanUsage =
    "Usage: ritmovid-cli scan POEM [--place] [--encoding utf-8|cp1251]\n"
    "\n"
    "Analyses POEM (a file, or - for standard input) and prints the analysis as\n"
    "one line of JSON (UTF-8) on standard output.\n"
    "  --place  place the stress marks first, as ritmovid-cli place --no-ask does,\n"
    "           without saving StressData.txt; every verse line then lists under\n"
    "           \"guessed\" the words whose stress came from a guess or the metre\n";

Json LineJson(const CObjLine& line, const CLineAnalysisRes* result, const std::vector<std::string>* guessed) {
  Json json;
  json["text"] = Utf8FromCp1251(line.m_text);
  json["verse"] = result != nullptr;
  if (result == nullptr) {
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
  if (guessed != nullptr) {
    Json words = Json::array();
    for (const std::string& word : *guessed) {
      words.push_back(Utf8FromCp1251(word));
    }
    json["guessed"] = std::move(words);
  }
  return json;
}

}  // namespace

// The analysis of a poem read by ReadText, as the scan command prints it.
std::string ScanJson(CPoem& poem, const std::vector<std::vector<std::string>>* guessed) {
  AnalysePoem(poem);
  Json json;
  json["recognised"] = poem.m_recognised != 0;
  json["sameStresses"] = poem.m_sameStresses != 0;
  json["stanzaLength"] = poem.m_stanzaLength;
  Json positions = Json::array();
  for (const CObjSizeCounter& position : poem.m_stanzaSizes) {
    Json entry;
    entry["foot"] = position.m_foot;
    entry["footName"] = Utf8FromCp1251(position.m_footName);
    entry["stresses"] = position.m_stresses;
    entry["patternLength"] = position.m_patternLength;
    entry["pattern"] = position.m_pattern;
    entry["count"] = position.m_count;
    positions.push_back(std::move(entry));
  }
  json["positions"] = std::move(positions);
  Json lines = Json::array();
  std::size_t k = 0;
  std::size_t index = 0;
  static const std::vector<std::string> kNone;
  for (const auto& line : poem.m_lines) {
    const bool verse = line->IsVerse() != 0 && k < poem.m_lineResults.size();
    const std::vector<std::string>* words = nullptr;
    if (guessed != nullptr) {
      words = index < guessed->size() ? &(*guessed)[index] : &kNone;
    }
    lines.push_back(LineJson(*line, verse ? &poem.m_lineResults[k++] : nullptr, words));
    ++index;
  }
  json["lines"] = std::move(lines);
  poem.m_lineResults.clear();
  return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

int RunScan(const std::vector<std::string>& args, CCliIo& io) {
  CCommandLine line;
  const std::vector<CCliOption> options = {{"help", "-h", false}, {"encoding", "", true}, {"place", "", false}};
  if (const int status = ParseCommand(args, options, kScanUsage, "scan takes one POEM", io, line); status >= 0) {
    return status;
  }
  std::string text;
  if (!ReadPoemText(line.args.Positional()[0], line.encoding, io, text)) {
    return kExitUsage;
  }
  std::vector<std::vector<std::string>> guessed;
  const bool place = line.args.Has("place");
  if (place) {
    text = PlaceBeforeCheck(text, &guessed);
  } else {
    WarnUnmarkedLines(text, io);
  }

  InitPoemSizes();
  CCliMessageSink sink(io.err);
  CPoem poem;
  if (poem.ReadText(CTextLines(text)) == 0) {
    return kExitRefused;
  }
  io.out << ScanJson(poem, place ? &guessed : nullptr) << '\n';
  io.out.flush();
  if (!io.out) {
    PrintError(io, "cannot write standard output");
    return kExitUsage;
  }
  return kExitOk;
}
