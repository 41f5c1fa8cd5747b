#pragma once

#include <span>
#include <string>
#include <vector>

#include "meter/LineMetre.h"

class CPoem;
class CPoemAnalysis;

// The metre of every verse line and of the poem as a reader names it.
class CPoemMetres {
 public:
  std::vector<CLineMetre> m_lines;  // per verse line, in order
  std::vector<std::string>
      m_stanzas;  // per stanza set off by blank lines (one of two lines or less joins its neighbour), its metre
  // "Я4", "Я6-5", "Я4-6 вольный", "Дк3", "Я4 / Х5" (cp1251); empty without a stressed line.
  std::string m_notation;
};

// The metre of a stanza's lines as a reader writes it: the family most of
// them keep with its feet, "Я6-5" for feet that alternate, "Я4-6 вольный" for
// feet that follow no period, "Дк3", "Тк3", "Ак4", "Л", "Гек", "Пен".
std::string StanzaMetre(std::span<const CLineMetre> lines);

// Every verse line measured on its own: the classical foot it keeps (among
// several, the one its stanza keeps most, then the poem), else its ictuses;
// a line that breaks its stanza's foot once, in a poem that keeps classical
// feet, stays in it. The stanzas are the runs of verse lines between blank
// lines.
CPoemMetres AnalyseMetres(const CPoem& poem, const CPoemAnalysis& analysis);
