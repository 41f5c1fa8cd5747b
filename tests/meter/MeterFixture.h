#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/LineSource.h"
#include "meter/PoemAnalysis.h"
#include "meter/PoemMeter.h"
#include "meter/PoemSize.h"
#include "support/TestSupport.h"
#include "verse/Poem.h"

// The metre tests' fixture; the foot table is a constant and needs no setup.
class MeterTest : public ::testing::Test {};

// A verse line whose stress scheme is the given one: one word per syllable, "а" or "*а".
inline std::string LineOfScheme(const std::string& scheme) {
  std::string line;
  for (const char c : scheme) {
    if (!line.empty()) {
      line += ' ';
    }
    line += c == '/' ? W("*а") : W("а");
  }
  return line;
}

// A poem of the given schemes, read from text and fitted line by line, ready for AnalyseStanza.
inline void ReadAndFit(CPoem& poem, CPoemAnalysis& analysis, const std::vector<std::string>& schemes) {
  std::string text;
  for (const std::string& scheme : schemes) {
    text += LineOfScheme(scheme) + "\n";
  }
  const CTextLines edit(text);
  ASSERT_FALSE(poem.ReadText(edit).IsRefused());
  analysis.m_lineResults.assign(static_cast<std::size_t>(poem.m_verseCount), CLineAnalysisRes{});
  std::size_t k = 0;
  for (const auto& line : poem.m_lines) {
    if (line->IsVerse() != 0) {
      FitLine(*line, analysis.m_lineResults[k++]);
    }
  }
}
