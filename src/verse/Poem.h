#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "meter/DolnikSearch.h"
#include "meter/LineAnalysisRes.h"
#include "meter/ObjSizeCounter.h"
#include "meter/YoReading.h"
#include "verse/ObjLine.h"
#include "verse/TextRefusal.h"

class CLineSource;
class CSettings;

// The poem under analysis: its lines, then the analysis state and the report.
//
// This header is the one bridge between the verse model and the metre
// analysis: CPoem is defined across verse/Poem.cpp (text intake),
// meter/PoemMeter.cpp and meter/PoemDolnik.cpp (the analysis),
// meter/AnalysisDriver.cpp (Analyse) and report/Report.cpp (the report).
class CPoem {
 public:
  virtual ~CPoem();

  // Text intake: no refusal when the poem holds at least four verse lines,
  // else the refusal with the poem cleared.
  CTextRefusal ReadText(const CLineSource& edit);
  void Clear();

  // The analysis; returns the HTML report (cp1251) with what options show.
  std::string Analyse(const CSettings& options);
  void FitLine(const CObjLine& line, CLineAnalysisRes& result) const;
  void AnalyseStanza();
  int FitDolnik(int count, const std::string* schemes, int& stresses, std::string& pattern);
  void AnalyseRhythm();

  // The report.
  std::string BuildReport(const CSettings& options) const;
  void AppendCell(std::string& page, const std::string& text, const std::string& colour, int perChar) const;
  int GetMaxSyllableCount() const;

  std::vector<std::unique_ptr<CObjLine>> m_lines;
  int m_lineCount = 0;
  int m_verseCount = 0;

  std::vector<CLineAnalysisRes> m_lineResults;
  int m_stanzaLength = 0;
  std::vector<CObjSizeCounter> m_stanzaSizes;  // empty: no stanza table
  int m_recognised = 0;
  int m_sameStresses = 0;
  // Which stressed е the rhymes read as ё (the lexicon's, after placement with
  // it); nullptr: none. The caller owns it.
  const CYoReading* m_yoReading = nullptr;
  // Dolnik search work left for this analysis; each FitDolnik takes its share.
  std::int64_t m_dolnikBudget = CDolnikSearch::kPoemBudget;
};
