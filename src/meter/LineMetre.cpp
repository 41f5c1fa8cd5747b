#include "meter/LineMetre.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/ThreadRoom.h"
#include "meter/PoemSize.h"
#include "verse/ObjLine.h"
#include "verse/WordRules.h"

namespace {

// Enclitics that end a line without its stress: the stress stays on the word
// before. The particles -то, -ка are written with a hyphen; a то on its own is
// the pronoun, stressed.
bool IsEnclitic(const std::string& lower) {
  static const std::array<std::string, 3> kWords = {Cp1251FromUtf8("ли"), Cp1251FromUtf8("же"), Cp1251FromUtf8("бы")};
  for (const std::string& word : kWords) {
    if (lower == word) {
      return true;
    }
  }
  return false;
}

// The stressed syllable, from 1, of a word that leans on the next one inside
// a line and so goes bare, but carries the stress where it ends the line
// ("день и́ли"); 0 for any other word.
int ProcliticStress(const std::string& lower) {
  static const std::vector<std::pair<std::string, int>> kWords = [] {
    std::vector<std::pair<std::string, int>> words;
    for (const auto& [word, stress] : {std::pair<const char*, int>{"или", 1},
                                       {"либо", 1},
                                       {"обо", 1},
                                       {"изо", 1},
                                       {"передо", 1},
                                       {"подо", 1},
                                       {"ото", 1},
                                       {"из-за", 2},
                                       {"из-под", 2}}) {
      words.emplace_back(Cp1251FromUtf8(word), stress);
    }
    return words;
  }();
  for (const auto& [word, stress] : kWords) {
    if (lower == word) {
      return stress;
    }
  }
  return 0;
}

// The oblique forms of мой, твой, свой, as weak as the forms that placement
// and the metre share.
bool IsWeakPossessive(const std::string& lower) {
  static const std::vector<std::string> kForms = [] {
    std::vector<std::string> forms;
    for (const char* stem : {"мо", "тво", "сво"}) {
      for (const char* ending : {"ей", "их", "им", "ём", "ем", "ему", "его", "ими"}) {
        forms.push_back(Cp1251FromUtf8(std::string(stem) + ending));
      }
    }
    return forms;
  }();
  return std::find(kForms.begin(), kForms.end(), lower) != kForms.end();
}

int LastStress(const std::vector<CMetreSyllable>& syllables) {
  for (int i = static_cast<int>(syllables.size()) - 1; i >= 0; --i) {
    if (syllables[static_cast<std::size_t>(i)].stressed) {
      return i;
    }
  }
  return -1;
}

// The period of a foot and the place of its stress in it.
void FootShape(int foot, int& period, int& offset) {
  const CPoemSize& size = g_PoemSizes[static_cast<std::size_t>(foot)];
  period = size.m_length;
  offset = static_cast<int>(size.m_footScheme.find('/'));
}

// Cost of an interval of unstressed syllables between two ictuses, in tenths.
int GapCost(int gap) {
  switch (gap) {
    case 1:
    case 2:
      return 0;
    case 3:
      return 10;
    case 4:
      return 20;
    case 0:
      return 30;
    default:
      return 40;
  }
}

// Cost of the unstressed syllables before the first ictus, in tenths: two at
// most are usual, a third is rare, a fourth is no anacrusis at all.
int AnacrusisCost(int syllables) { return syllables <= 2 ? 0 : syllables == 3 ? 5 : 15 + 10 * (syllables - 4); }

}  // namespace

std::string MetreFamilyName(EMetreFamily family) {
  static const std::array<std::string, 11> kNames = [] {
    const std::array<const char*, 11> utf8 = {"Я", "Х", "Д", "Аф", "Ан", "Дк", "Тк", "Ак", "Л", "Гек", "Пен"};
    std::array<std::string, 11> names;
    std::transform(utf8.begin(), utf8.end(), names.begin(), [](const char* name) { return Cp1251FromUtf8(name); });
    return names;
  }();
  const auto index = static_cast<std::size_t>(family);
  return index < kNames.size() ? kNames[index] : std::string();
}

std::string CLineMetre::GetNotation() const {
  if (m_family == EMetreFamily::kNone || m_clausula < 0) {
    return {};
  }
  static const std::string kEndings = Cp1251FromUtf8("мждг");
  std::string notation = MetreFamilyName(m_family);
  notation += std::to_string(m_feet);
  notation += kEndings[static_cast<std::size_t>(m_clausula < 3 ? m_clausula : 3)];
  return notation;
}

std::string CLineMetre::GetIntervals() const {
  std::string text;
  if (IsClassical()) {
    return text;
  }
  for (std::size_t i = 0; i < m_intervals.size(); ++i) {
    if (i > 0) {
      text += '*';
    }
    text += std::to_string(m_intervals[i]);
  }
  return text;
}

std::vector<CMetreSyllable> MetreSyllables(const CObjLine& line) {
  std::vector<CMetreSyllable> syllables;
  if (line.IsVerse() == 0) {
    return syllables;
  }
  std::size_t count = 0;
  for (const auto& word : line.m_words) {
    count += word.m_syllables.size();
  }
  syllables.reserve(count);
  std::size_t lastWordStart = 0;
  std::string lastWord;
  for (const auto& word : line.m_words) {
    // A word without a vowel ("ж", "б" for же, бы) is no syllable to the ear.
    bool voiced = false;
    for (const auto& syllable : word.m_syllables) {
      for (const CObjSymbol& symbol : syllable.m_symbols) {
        voiced = voiced || symbol.m_vowel != 0;
      }
    }
    if (!voiced) {
      continue;
    }
    lastWordStart = syllables.size();
    lastWord.clear();
    for (const auto& syllable : word.m_syllables) {
      syllables.push_back({syllable.IsStressed() != 0, syllables.size() == lastWordStart, false});
      for (const CObjSymbol& symbol : syllable.m_symbols) {
        if (IsLetter(symbol.m_char, 1, 0) != 0) {
          lastWord += CharToLower(symbol.m_char);
        }
      }
    }
    // A dash after the word ("она -- где") is none of its letters.
    lastWord.erase(0, lastWord.find_first_not_of('-'));
    lastWord.erase(lastWord.find_last_not_of('-') + 1);
    // A word of one syllable, or a pronoun or conjunction that verse reads
    // without its stress, may lose it.
    const bool light = word.m_syllables.size() == 1 || IsWeakFunctionWord(lastWord) || IsWeakPossessive(lastWord);
    bool bare = true;
    for (std::size_t i = lastWordStart; i < syllables.size(); ++i) {
      syllables[i].light = light;
      bare = bare && !syllables[i].stressed;
    }
    // A word that leans on the next one goes bare, but its own stress may
    // carry an ictus, and carries the last one where it ends the line.
    const int proclitic = ProcliticStress(lastWord);
    if (bare && proclitic > 0 && lastWordStart + static_cast<std::size_t>(proclitic) <= syllables.size()) {
      syllables[lastWordStart + static_cast<std::size_t>(proclitic) - 1] = {true, proclitic == 1, true};
    }
  }
  if (!syllables.empty() && lastWordStart + 1 == syllables.size() && !syllables.back().stressed &&
      !IsEnclitic(lastWord)) {
    syllables.back().stressed = true;
  }
  return syllables;
}

int ClassicalCost(const std::vector<CMetreSyllable>& syllables, int foot, int& feet) {
  int period = 0;
  int offset = 0;
  FootShape(foot, period, offset);
  const int last = LastStress(syllables);
  if (last < offset || (last - offset) % period != 0) {
    return -1;
  }
  feet = (last - offset) / period + 1;
  int cost = 0;
  for (int i = 0; i < last; ++i) {
    const CMetreSyllable& syllable = syllables[static_cast<std::size_t>(i)];
    if (syllable.stressed && !syllable.light && (i - offset) % period != 0) {
      ++cost;
    }
  }
  return cost;
}

bool EveryStrongPlaceStressed(const std::vector<CMetreSyllable>& syllables, int foot) {
  int period = 0;
  int offset = 0;
  FootShape(foot, period, offset);
  const int last = LastStress(syllables);
  if (period != 3 || last < offset + 2 * period || (last - offset) % period != 0) {
    return false;
  }
  int extra = 0;
  for (int i = 0; i <= last; ++i) {
    const CMetreSyllable& syllable = syllables[static_cast<std::size_t>(i)];
    const bool strong = i >= offset && (i - offset) % period == 0;
    if (strong && !syllable.stressed) {
      return false;
    }
    extra += !strong && syllable.stressed && !syllable.light ? 1 : 0;
  }
  return extra <= 2;
}

int HalvesFeet(const std::vector<CMetreSyllable>& syllables, int foot) {
  for (std::size_t split = 1; split + 1 < syllables.size(); ++split) {
    if (!syllables[split].wordStart) {
      continue;
    }
    const std::vector<CMetreSyllable> first(syllables.begin(), syllables.begin() + static_cast<std::ptrdiff_t>(split));
    const std::vector<CMetreSyllable> second(syllables.begin() + static_cast<std::ptrdiff_t>(split), syllables.end());
    int firstFeet = 0;
    int secondFeet = 0;
    if (ClassicalCost(first, foot, firstFeet) == 0 && ClassicalCost(second, foot, secondFeet) == 0 && firstFeet >= 2 &&
        secondFeet >= 2) {
      return firstFeet + secondFeet;
    }
  }
  return 0;
}

CLineMetre ClassicalMetre(const std::vector<CMetreSyllable>& syllables, int foot) {
  CLineMetre metre;
  const int last = LastStress(syllables);
  if (last < 0) {
    return metre;
  }
  int period = 0;
  int offset = 0;
  FootShape(foot, period, offset);
  metre.m_family = static_cast<EMetreFamily>(foot);
  metre.m_clausula = static_cast<int>(syllables.size()) - 1 - last;
  if (last <= offset) {
    metre.m_feet = 1;
    return metre;
  }
  const int below = (last - offset) / period;
  const int rest = (last - offset) % period;
  metre.m_feet = below + 1 + (rest * 2 > period ? 1 : 0);
  return metre;
}

CLineMetre NonClassicalMetre(const std::vector<CMetreSyllable>& syllables, bool omitted) {
  CLineMetre metre;
  // Room kept from line to line.
  struct CRoom {
    std::vector<int> stresses;
    std::vector<char> optional;  // not std::vector<bool>: the page carries no packed-vector code
    std::vector<int> best;
    std::vector<int> from;
    std::vector<int> ictuses;
  };
  CRoom& room = ThreadRoom<CRoom>([] { return std::make_unique<CRoom>(); });
  std::vector<int>& stresses = room.stresses;
  std::vector<char>& optional = room.optional;
  stresses.clear();
  optional.clear();
  for (std::size_t i = 0; i < syllables.size(); ++i) {
    if (syllables[i].stressed) {
      stresses.push_back(static_cast<int>(i));
      optional.push_back(static_cast<char>(syllables[i].light));
    }
  }
  if (stresses.empty()) {
    return metre;
  }
  optional.back() = 0;
  const std::size_t count = stresses.size();
  constexpr int kUnreached = std::numeric_limits<int>::max();
  // best[i]: the least cost of a run of ictuses that ends at stress i and
  // keeps every stress of a longer word before it.
  std::vector<int>& best = room.best;
  std::vector<int>& from = room.from;
  best.assign(count, kUnreached);
  from.assign(count, -1);
  for (std::size_t i = 0; i < count; ++i) {
    const int own = optional[i] != 0 ? 2 : 0;
    bool firstAllowed = true;
    for (std::size_t j = 0; j < i; ++j) {
      firstAllowed = firstAllowed && optional[j] != 0;
    }
    if (firstAllowed) {
      best[i] = own + AnacrusisCost(stresses[i]);
    }
    for (std::size_t j = i; j-- > 0;) {
      if (best[j] != kUnreached) {
        const int cost = best[j] + own + GapCost(stresses[i] - stresses[j] - 1);
        if (cost < best[i]) {
          best[i] = cost;
          from[i] = static_cast<int>(j);
        }
      }
      if (optional[j] == 0) {
        break;
      }
    }
  }
  std::vector<int>& ictuses = room.ictuses;
  ictuses.clear();
  for (int i = static_cast<int>(count) - 1; i >= 0; i = from[static_cast<std::size_t>(i)]) {
    ictuses.push_back(stresses[static_cast<std::size_t>(i)]);
  }
  std::reverse(ictuses.begin(), ictuses.end());
  metre.m_intervals.reserve(ictuses.size() + 1);
  metre.m_intervals.push_back(ictuses.front());
  int threes = 0;
  int fours = 0;
  int longer = 0;
  bool allShort = true;
  for (std::size_t i = 1; i < ictuses.size(); ++i) {
    const int gap = ictuses[i] - ictuses[i - 1] - 1;
    metre.m_intervals.push_back(gap);
    threes += gap == 3 ? 1 : 0;
    fours += gap == 4 ? 1 : 0;
    longer += gap > 4 ? 1 : 0;
    allShort = allShort && (gap == 1 || gap == 2);
  }
  metre.m_clausula = static_cast<int>(syllables.size()) - 1 - ictuses.back();
  metre.m_intervals.push_back(metre.m_clausula);
  metre.m_feet = static_cast<int>(ictuses.size());
  if (longer > 0 || fours > 1 || (fours > 0 && (threes > 0 || !omitted))) {
    metre.m_family = EMetreFamily::kAccentual;
  } else if (threes > 0) {
    metre.m_family = EMetreFamily::kTaktovik;
  } else {
    metre.m_family = EMetreFamily::kDolnik;
    metre.m_feet += fours;  // an ictus left without its stress
  }
  const std::vector<int>& v = metre.m_intervals;
  if (ictuses.size() == 6 && v.front() == 0) {
    if (allShort && metre.m_clausula >= 1) {
      metre.m_family = EMetreFamily::kHexameter;
    } else if (metre.m_clausula == 0 && v[3] == 0) {
      bool halves = true;
      for (const std::size_t i : {1U, 2U, 4U, 5U}) {
        halves = halves && (v[i] == 1 || v[i] == 2);
      }
      if (halves) {
        metre.m_family = EMetreFamily::kPentameter;
      }
    }
  }
  return metre;
}
