/*
 * Turns a finished metre analysis into the short notation that readers of prosody use. FormulaOf
 * drives it: it takes the metre from the lines' own notation or else builds it with StanzaFormula,
 * then finds where stanzas begin and hands those indices to TypicalStanzaRhymes. That function
 * cuts the poem's rhyme scheme into stanzas, letters each one afresh and keeps the scheme that
 * recurs most. SummaryFormula joins the finished parts into one line. No state is kept between
 * calls, and the Cyrillic and the dot written in these functions pass through Cp1251FromUtf8
 * before they join the cp1251 text.
 */
#include "meter/MetreFormula.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "common/Cp1251.h"
#include "meter/Clausula.h"
#include "meter/PoemAnalysis.h"
#include "meter/PoemSize.h"
#include "verse/Poem.h"

namespace {

// The shortest run that the sequence repeats; the whole sequence when none.
template <typename T>
std::size_t Period(const std::vector<T>& items) {
  for (std::size_t p = 1; p < items.size(); ++p) {
    // Only a divisor of the length can repeat evenly: 4 3 4 3 gives 2, while 4 3 4 has no shorter
    // run and gives 3.
    if (items.size() % p != 0) {
      continue;
    }
    bool repeats = true;
    for (std::size_t i = p; i < items.size() && repeats; ++i) {
      repeats = items[i] == items[i - p];
    }
    if (repeats) {
      return p;
    }
  }
  return items.size();
}

// One stanza's scheme, lettered afresh from a.
CStanzaRhymes StanzaRhymes(const std::string& rhymeScheme, const std::vector<int>& clausulae, std::size_t begin,
                           std::size_t end) {
  CStanzaRhymes result;
  // The map starts empty for each stanza, so cdcd in the second stanza becomes abab and compares
  // equal to the first.
  std::map<char, char> letters;
  for (std::size_t i = begin; i < end; ++i) {
    const int clausula = i < clausulae.size() ? clausulae[i] : -1;
    char letter = 'x';
    if (rhymeScheme[i] != '-') {
      auto found = letters.find(rhymeScheme[i]);
      if (found == letters.end()) {
        // x stands for a line without rhyme, so the letters pass over it.
        char next = static_cast<char>('a' + letters.size());
        // The 24th rhyme would get x and takes y instead, the 25th takes z, and any further ones
        // share a question mark.
        if (next >= 'x') {
          next = next + 1 > 'z' ? '?' : static_cast<char>(next + 1);
        }
        found = letters.emplace(rhymeScheme[i], next).first;
      }
      letter = found->second;
    }
    // A clausula of 0, or the -1 of a line without an entry, leaves the letter small. The marks go
    // on unrhymed lines too, so x with clausula 1 becomes X.
    if (clausula >= 1) {
      letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    }
    result.scheme += letter;
    if (clausula == 2) {
      result.scheme += '\'';
    } else if (clausula >= 3) {
      result.scheme += "''";
    }
    result.endings += GetClausulaName(clausula);
  }
  return result;
}

}  // namespace

std::string FootFormula(int foot, int feet) {
  static const char* const kNames[] = {"Я", "Х", "Д", "Аф", "Ан"};
  std::string name;
  // The dolnik is tested first because it is named apart from kNames, which is indexed by foot and
  // so needs an entry for every index below g_FootCount.
  if (foot == FOOT_DOLNIK) {
    name = "Дк";
  } else if (foot >= 0 && foot < g_FootCount) {
    name = kNames[foot];
  } else {
    return {};
  }
  return Cp1251FromUtf8(name) + std::to_string(feet);
}

std::string StanzaFormula(const std::vector<CFootFeet>& positions) {
  if (positions.empty()) {
    return {};
  }
  std::vector<std::pair<int, int>> items;
  items.reserve(positions.size());
  for (const CFootFeet& position : positions) {
    items.emplace_back(position.foot, position.feet);
  }
  const std::size_t period = Period(items);
  // Checking the first run is enough, since the rest of the stanza repeats it. Feet of 4 3 4 3 in
  // one foot shorten to "Я4-3", and a mixed run names the foot at every position.
  const bool oneFoot = std::all_of(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(period),
                                   [&](const auto& item) { return item.first == items[0].first; });
  std::string formula;
  for (std::size_t i = 0; i < period; ++i) {
    if (i == 0) {
      formula = FootFormula(items[0].first, items[0].second);
    } else if (oneFoot) {
      formula += '-';
      formula += std::to_string(items[i].second);
    } else {
      formula += '-';
      formula += FootFormula(items[i].first, items[i].second);
    }
  }
  return formula;
}

CStanzaRhymes TypicalStanzaRhymes(const std::string& rhymeScheme, const std::vector<int>& clausulae,
                                  const std::vector<int>& blockStarts, int period) {
  const std::size_t count = rhymeScheme.size();
  std::vector<std::size_t> starts;
  for (const int start : blockStarts) {
    // Keeps the starts inside the scheme and strictly rising, so every stanza cut from them has at
    // least one line; with an empty scheme all of them are dropped.
    if (start >= 0 && static_cast<std::size_t>(start) < count &&
        (starts.empty() || static_cast<std::size_t>(start) > starts.back())) {
      starts.push_back(static_cast<std::size_t>(start));
    }
  }
  if (starts.empty() || starts[0] != 0) {
    starts.insert(starts.begin(), 0);
  }
  // A single long block is cut by the period, multiplied until it reaches 4. With 18 lines and a
  // period of 2 the run is 4, stanzas start at 0, 4, 8 and 12, and the last two lines form a
  // stanza at 16.
  if (starts.size() == 1 && count > 14) {
    std::size_t run = static_cast<std::size_t>(std::max(period, 1));
    while (run < 4) {
      run += static_cast<std::size_t>(std::max(period, 1));
    }
    for (std::size_t start = run; start + run <= count; start += run) {
      starts.push_back(start);
    }
    // A short tail joins no count of its own.
    if (count % run != 0) {
      starts.push_back(count - count % run);
    }
  }
  std::vector<CStanzaRhymes> stanzas;
  for (std::size_t i = 0; i < starts.size(); ++i) {
    const std::size_t end = i + 1 < starts.size() ? starts[i + 1] : count;
    stanzas.push_back(StanzaRhymes(rhymeScheme, clausulae, starts[i], end));
  }
  if (stanzas.empty()) {
    return {};
  }
  std::map<std::string, int> seen;
  std::size_t best = 0;
  int bestCount = 0;
  for (std::size_t i = 0; i < stanzas.size(); ++i) {
    const int times = ++seen[stanzas[i].scheme];
    // The strict comparison favours the scheme that reaches the highest count first: of A B B A, B
    // wins. The endings returned are those of the very stanza that set the count.
    if (times > bestCount) {
      best = i;
      bestCount = times;
    }
  }
  return stanzas[best];
}

std::string SummaryFormula(const std::string& metre, const CStanzaRhymes& rhymes) {
  const std::string dot = Cp1251FromUtf8(" · ");
  std::string summary;
  for (const std::string* part : {&metre, &rhymes.scheme, &rhymes.endings}) {
    if (part->empty()) {
      continue;
    }
    // The dot is added only after a part already written, so an empty metre leaves no leading dot.
    if (!summary.empty()) {
      summary += dot;
    }
    summary += *part;
  }
  return summary;
}

CPoemFormula FormulaOf(const CPoem& poem, const CPoemAnalysis& analysis) {
  CPoemFormula formula;
  formula.metre = analysis.m_metres.m_notation;
  // The stanza table is a fallback, used only for a recognised rhythm; otherwise the metre stays
  // empty.
  if (formula.metre.empty() && analysis.m_recognised) {
    std::vector<CFootFeet> positions;
    for (const CObjSizeCounter& position : analysis.m_stanzaSizes) {
      positions.push_back({position.m_foot, position.m_stresses});
    }
    formula.metre = StanzaFormula(positions);
  }
  std::vector<int> blockStarts;
  int verse = 0;
  bool gap = false;
  for (const auto& line : poem.m_lines) {
    if (line->IsVerse() == 0) {
      // Lines that are not verse before the first verse line open no gap, and several in a row
      // make one gap. Two verse lines, two blank ones and a third verse line give starts 0 and 2,
      // counted in verse lines as the rhyme scheme is.
      gap = verse > 0;
      continue;
    }
    if (gap || verse == 0) {
      blockStarts.push_back(verse);
    }
    gap = false;
    ++verse;
  }
  const CLineEndings& endings = analysis.m_endings;
  formula.rhymes =
      TypicalStanzaRhymes(endings.m_rhymeScheme, endings.m_clausulae, blockStarts, analysis.m_stanzaLength);
  return formula;
}
