#pragma once

#include <memory>
#include <vector>

#include "verse/ObjLine.h"
#include "verse/TextRefusal.h"

class CLineSource;

// The poem as read: its lines, cut into words and syllables. The metre
// analysis of it is a value of its own (meter/AnalysisDriver.h).
class CPoem {
 public:
  // Text intake: no refusal when the poem holds at least four verse lines,
  // else the refusal with the poem cleared.
  CTextRefusal ReadText(const CLineSource& edit);
  void Clear();

  // Syllables of the longest line.
  int GetMaxSyllableCount() const;

  std::vector<std::unique_ptr<CObjLine>> m_lines;
  int m_lineCount = 0;
  int m_verseCount = 0;
};
