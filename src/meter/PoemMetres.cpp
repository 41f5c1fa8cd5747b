#include "meter/PoemMetres.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <span>

#include "common/Cp1251.h"
#include "meter/PoemAnalysis.h"
#include "meter/PoemSize.h"
#include "verse/Poem.h"

namespace {

constexpr int kFeet = g_FootCount;

// A line's classical costs: -1 where its last stress is not on a strong place.
struct CLineCosts {
  std::vector<CMetreSyllable> syllables;
  std::array<int, kFeet> cost{};
  std::array<int, kFeet> feet{};
  std::array<bool, kFeet> full{};              // a ternary foot with extra stresses beside its ictuses
  bool everyIctus = false;                     // one unstressed syllable between each two ictuses
  EMetreFamily ictuses = EMetreFamily::kNone;  // the family by its ictuses alone
};

bool EveryIctusStressed(const CLineMetre& ictuses) {
  const std::vector<int>& intervals = ictuses.m_intervals;
  return intervals.size() >= 3 &&
         std::all_of(intervals.begin() + 1, intervals.end() - 1, [](int gap) { return gap == 1; });
}

// Of the values, the most frequent, the smallest of equals; counts is room
// for the tally, its pairs of value and count.
template <typename T, typename Values>
T MostFrequent(const Values& values, std::vector<std::pair<T, int>>& counts) {
  counts.clear();
  for (const T& value : values) {
    const auto found =
        std::find_if(counts.begin(), counts.end(), [&](const std::pair<T, int>& c) { return c.first == value; });
    if (found == counts.end()) {
      counts.emplace_back(value, 1);
    } else {
      ++found->second;
    }
  }
  T best{};
  int bestCount = 0;
  for (const auto& [value, count] : counts) {
    if (count > bestCount || (count == bestCount && value < best)) {
      best = value;
      bestCount = count;
    }
  }
  return best;
}

// The most frequent value, the smallest of equals.
int Mode(const std::vector<int>& values) {
  std::vector<std::pair<int, int>> counts;
  return MostFrequent(values, counts);
}

// The feet of a classical family: one number, numbers that alternate, or a range.
std::string FeetOf(const std::vector<int>& feet) {
  const int n = static_cast<int>(feet.size());
  const int mode = Mode(feet);
  const auto share = [&](int matching) { return matching * 4 >= n * 3; };
  if (share(static_cast<int>(std::count(feet.begin(), feet.end(), mode)))) {
    return std::to_string(mode);
  }
  for (int period = 2; period <= 4 && period * 2 <= std::max(n, 4); ++period) {
    std::vector<int> expected;
    for (int j = 0; j < period; ++j) {
      std::vector<int> at;
      for (int i = j; i < n; i += period) {
        at.push_back(feet[static_cast<std::size_t>(i)]);
      }
      expected.push_back(Mode(at));
    }
    int matching = 0;
    for (int i = 0; i < n; ++i) {
      matching += feet[static_cast<std::size_t>(i)] == expected[static_cast<std::size_t>(i % period)] ? 1 : 0;
    }
    // Fewer than four lines at a place show a period only if every line keeps it.
    if (share(matching) && (period * 4 <= n || matching == n)) {
      std::string text = std::to_string(expected[0]);
      for (int j = 1; j < period; ++j) {
        text += '-' + std::to_string(expected[static_cast<std::size_t>(j)]);
      }
      return text;
    }
  }
  // Two or three lines show their feet in order; a free metre needs more.
  if (n <= 3) {
    std::string text = std::to_string(feet[0]);
    for (int i = 1; i < n; ++i) {
      text += '-' + std::to_string(feet[static_cast<std::size_t>(i)]);
    }
    return text;
  }
  const auto [low, high] = std::minmax_element(feet.begin(), feet.end());
  return std::to_string(*low) + '-' + std::to_string(*high) + Cp1251FromUtf8(" вольный");
}

// Classical lines whose family and feet repeat with a short period, most of
// them: "Я4", "Я6-5", "Аф4-Ан3"; empty when none does.
std::string PeriodicMetre(std::span<const CLineMetre> lines) {
  std::vector<std::pair<EMetreFamily, int>> tokens;
  tokens.reserve(lines.size());
  for (const CLineMetre& line : lines) {
    if (line.m_family != EMetreFamily::kNone) {
      tokens.emplace_back(line.m_family, line.m_feet);
    }
  }
  const int n = static_cast<int>(tokens.size());
  std::vector<std::pair<EMetreFamily, int>> place;
  std::vector<std::pair<std::pair<EMetreFamily, int>, int>> counts;
  std::vector<std::pair<EMetreFamily, int>> expected;
  place.reserve(tokens.size());
  counts.reserve(tokens.size());
  expected.reserve(8);
  // A period that all but a few lines keep, with three lines or more at each
  // place, comes first, as long as a stanza of eight; else the shortest, up
  // to four, that three lines in four keep, with four lines at each place, or
  // fewer where every line keeps it.
  for (int pass = 0; pass < 2; ++pass) {
    for (int period = 1; period <= (pass == 0 ? 8 : 4) && (period == 1 || period * (pass == 0 ? 3 : 2) <= n);
         ++period) {
      expected.clear();
      for (int j = 0; j < period; ++j) {
        place.clear();
        for (int i = j; i < n; i += period) {
          place.push_back(tokens[static_cast<std::size_t>(i)]);
        }
        expected.push_back(MostFrequent(place, counts));
      }
      int matching = 0;
      for (int i = 0; i < n; ++i) {
        matching += tokens[static_cast<std::size_t>(i)] == expected[static_cast<std::size_t>(i % period)] ? 1 : 0;
      }
      const bool classical = std::all_of(expected.begin(), expected.end(),
                                         [](const auto& token) { return token.first <= EMetreFamily::kAnapaest; });
      if ((pass == 0 ? matching * 10 < n * 9 : matching * 4 < n * 3) || !classical ||
          (period * 4 > n && matching < n)) {
        continue;
      }
      const bool oneFamily = std::all_of(expected.begin(), expected.end(),
                                         [&](const auto& token) { return token.first == expected[0].first; });
      std::string text = MetreFamilyName(expected[0].first) + std::to_string(expected[0].second);
      for (std::size_t j = 1; j < expected.size(); ++j) {
        text += '-';
        if (!oneFamily) {
          text += MetreFamilyName(expected[j].first);
        }
        text += std::to_string(expected[j].second);
      }
      return text;
    }
  }
  return {};
}

bool IsFree(const std::string& notation) {
  static const std::string free = Cp1251FromUtf8("вольный");
  return notation.find(free) != std::string::npos;
}

std::string JoinStanzas(const std::vector<std::string>& stanzas) {
  std::string text;
  std::string previous;
  for (const std::string& stanza : stanzas) {
    if (stanza.empty() || stanza == previous) {
      continue;
    }
    if (!text.empty()) {
      text += " / ";
    }
    text += stanza;
    previous = stanza;
  }
  return text;
}

// Lines of the poem whose intervals, apart from the clausula, repeat in most
// lines without a classical foot: a logaoed.
void FindLogaoed(std::vector<CLineMetre>& lines) {
  std::map<std::vector<int>, int> shapes;
  for (const CLineMetre& line : lines) {
    if (!line.IsClassical() && line.m_intervals.size() >= 3) {
      ++shapes[std::vector<int>(line.m_intervals.begin(), line.m_intervals.end() - 1)];
    }
  }
  for (const auto& [shape, count] : shapes) {
    const bool mixed = std::adjacent_find(shape.begin() + 1, shape.end(), std::not_equal_to<>()) != shape.end();
    if (count >= 4 && count * 4 >= static_cast<int>(lines.size()) * 3 && mixed) {
      for (CLineMetre& line : lines) {
        if (!line.IsClassical() && line.m_intervals.size() == shape.size() + 1 &&
            std::equal(shape.begin(), shape.end(), line.m_intervals.begin())) {
          line.m_family = EMetreFamily::kLogaoed;
        }
      }
    }
  }
}

// The number of feet or ictuses that the poem's metred lines have most often;
// nothing when no line is metred.
std::optional<int> UsualFeet(const std::vector<CLineMetre>& lines) {
  std::vector<int> feet;
  for (const CLineMetre& line : lines) {
    if (line.m_family != EMetreFamily::kNone) {
      feet.push_back(line.m_feet);
    }
  }
  if (feet.empty()) {
    return std::nullopt;
  }
  return Mode(feet);
}

// A line of ictuses that opens on a stressed syllable, or on two stresses
// side by side after one unstressed syllable, and has one ictus more than the
// poem's lines have most often reads that first stress outside the metre, as
// the start of a line allows.
void DropStressedStarts(std::vector<CLineMetre>& lines) {
  const std::optional<int> usual = UsualFeet(lines);
  if (!usual) {
    return;
  }
  for (CLineMetre& line : lines) {
    std::vector<int>& v = line.m_intervals;
    const bool ictuses = line.m_family == EMetreFamily::kDolnik || line.m_family == EMetreFamily::kTaktovik ||
                         line.m_family == EMetreFamily::kAccentual;
    if (ictuses && line.m_feet == *usual + 1 && v.size() >= 4 &&
        ((v[0] == 0 && v[1] <= 1) || (v[0] == 1 && v[1] == 0))) {
      v[1] += v[0] + 1;
      v.erase(v.begin());
      line.m_feet -= 1;
    }
  }
}

// A dolnik line's interval of four holds an ictus left without its stress
// only where that gives the line the poem's usual number of ictuses; else the
// line is accentual verse and counts its stresses.
void WeighLongIntervals(std::vector<CLineMetre>& lines) {
  const std::optional<int> usual = UsualFeet(lines);
  if (!usual) {
    return;
  }
  for (CLineMetre& line : lines) {
    const std::vector<int>& v = line.m_intervals;
    if (line.m_family != EMetreFamily::kDolnik || v.size() < 3) {
      continue;
    }
    const int fours = static_cast<int>(std::count(v.begin() + 1, v.end() - 1, 4));
    if (fours > 0 && line.m_feet != *usual) {
      line.m_family = EMetreFamily::kAccentual;
      line.m_feet -= fours;
    }
  }
}

// In a poem whose lines are more taktovik and accentual verse than dolnik an
// interval of four is one of theirs, not an ictus of a dolnik left bare.
void ReadFoursAsIntervals(std::vector<CLineMetre>& lines, const std::vector<CLineCosts>& costs) {
  int dolnik = 0;
  int others = 0;
  for (const CLineMetre& line : lines) {
    dolnik += line.m_family == EMetreFamily::kDolnik ? 1 : 0;
    others += line.m_family == EMetreFamily::kTaktovik || line.m_family == EMetreFamily::kAccentual ? 1 : 0;
  }
  if (others <= dolnik) {
    return;
  }
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::vector<int>& v = lines[i].m_intervals;
    if (lines[i].m_family == EMetreFamily::kDolnik && v.size() >= 3 &&
        std::find(v.begin() + 1, v.end() - 1, 4) != v.end() - 1) {
      lines[i] = NonClassicalMetre(costs[i].syllables, false);
    }
  }
}

// A strong place of a ternary foot left unstressed beside a stress: the
// stress of a displaced ictus.
bool Displaced(const std::vector<CMetreSyllable>& syllables, int foot) {
  const CPoemSize& size = g_PoemSizes[static_cast<std::size_t>(foot)];
  const int period = size.m_length;
  const int offset = static_cast<int>(size.m_footScheme.find('/'));
  const int n = static_cast<int>(syllables.size());
  int last = n - 1;
  while (last >= 0 && !syllables[static_cast<std::size_t>(last)].stressed) {
    --last;
  }
  for (int i = offset; i <= last; i += period) {
    const auto at = static_cast<std::size_t>(i);
    if (syllables[at].stressed) {
      continue;
    }
    if ((i > 0 && syllables[at - 1].stressed) || (i + 1 < n && syllables[at + 1].stressed)) {
      return true;
    }
  }
  return false;
}

}  // namespace

std::string StanzaMetre(std::span<const CLineMetre> lines) {
  std::array<int, static_cast<std::size_t>(EMetreFamily::kNone) + 1> counts{};
  int measured = 0;
  for (const CLineMetre& line : lines) {
    if (line.m_family != EMetreFamily::kNone) {
      ++counts[static_cast<std::size_t>(line.m_family)];
      ++measured;
    }
  }
  if (measured == 0) {
    return {};
  }
  const auto count = [&](EMetreFamily family) { return counts[static_cast<std::size_t>(family)]; };
  // Six dactyls with a feminine ending are a hexameter too, and two halves of
  // three dactyls each beside them a pentameter.
  int hexameter = count(EMetreFamily::kHexameter);
  int pentameter = count(EMetreFamily::kPentameter);
  for (const CLineMetre& line : lines) {
    if (line.m_family == EMetreFamily::kDactyl && line.m_feet == 6) {
      hexameter += !line.m_halves && line.m_clausula == 1 ? 1 : 0;
      pentameter += line.m_halves && line.m_clausula == 0 ? 1 : 0;
    }
  }
  if (hexameter > 0 && (hexameter + pentameter) * 2 >= measured) {
    if (pentameter * 3 >= hexameter + pentameter) {
      return MetreFamilyName(EMetreFamily::kHexameter) + '-' + MetreFamilyName(EMetreFamily::kPentameter);
    }
    return MetreFamilyName(EMetreFamily::kHexameter);
  }
  if (count(EMetreFamily::kLogaoed) * 2 >= measured) {
    return MetreFamilyName(EMetreFamily::kLogaoed);
  }
  const int accentual = count(EMetreFamily::kAccentual);
  const int taktovik = count(EMetreFamily::kTaktovik) + accentual;
  const int free = count(EMetreFamily::kDolnik) + taktovik;
  std::vector<int> feet;
  feet.reserve(lines.size());
  if (free * 3 > measured) {
    for (const CLineMetre& line : lines) {
      if (line.m_family != EMetreFamily::kNone) {
        feet.push_back(line.m_feet);
      }
    }
    EMetreFamily family = EMetreFamily::kDolnik;
    if (accentual * 3 >= measured) {
      family = EMetreFamily::kAccentual;
    } else if (taktovik * 3 >= measured) {
      family = EMetreFamily::kTaktovik;
    }
    return MetreFamilyName(family) + std::to_string(Mode(feet));
  }
  if (std::string periodic = PeriodicMetre(lines); !periodic.empty()) {
    return periodic;
  }
  EMetreFamily family = EMetreFamily::kNone;
  int best = 0;
  for (int foot = 0; foot < kFeet; ++foot) {
    if (count(static_cast<EMetreFamily>(foot)) > best) {
      best = count(static_cast<EMetreFamily>(foot));
      family = static_cast<EMetreFamily>(foot);
    }
  }
  // Ternary lines of no one foot among lines of ictuses are a dolnik's.
  const int binary = count(EMetreFamily::kIamb) + count(EMetreFamily::kTrochee);
  if (family > EMetreFamily::kTrochee && best * 2 <= measured && free > 0 && binary * 4 < measured) {
    family = EMetreFamily::kNone;
  }
  if (family == EMetreFamily::kNone) {
    for (const CLineMetre& line : lines) {
      if (line.m_family != EMetreFamily::kNone) {
        feet.push_back(line.m_feet);
      }
    }
    return MetreFamilyName(EMetreFamily::kDolnik) + std::to_string(Mode(feet));
  }
  for (const CLineMetre& line : lines) {
    if (line.m_family == family) {
      feet.push_back(line.m_feet);
    }
  }
  return MetreFamilyName(family) + FeetOf(feet);
}

CPoemMetres AnalyseMetres(const CPoem& poem, const CPoemAnalysis& analysis) {
  CPoemMetres metres;
  std::vector<CLineCosts> costs;
  std::vector<std::size_t> stanzaStarts;
  bool gap = true;
  for (const auto& line : poem.m_lines) {
    if (line->IsVerse() == 0) {
      gap = true;
      continue;
    }
    if (costs.size() == analysis.m_lineResults.size()) {
      break;
    }
    if (gap) {
      stanzaStarts.push_back(costs.size());
      gap = false;
    }
    CLineCosts entry;
    entry.syllables = MetreSyllables(*line);
    const CLineMetre ictuses = NonClassicalMetre(entry.syllables);
    entry.everyIctus = EveryIctusStressed(ictuses);
    // A hexameter's first foot of two syllables is no extra stress of an anapaest.
    const bool hexameter =
        ictuses.m_family == EMetreFamily::kHexameter || ictuses.m_family == EMetreFamily::kPentameter;
    entry.ictuses = ictuses.m_family;
    for (int foot = 0; foot < kFeet; ++foot) {
      entry.cost[static_cast<std::size_t>(foot)] =
          ClassicalCost(entry.syllables, foot, entry.feet[static_cast<std::size_t>(foot)]);
      entry.full[static_cast<std::size_t>(foot)] = !hexameter && entry.cost[static_cast<std::size_t>(foot)] > 0 &&
                                                   EveryStrongPlaceStressed(entry.syllables, foot);
    }
    costs.push_back(std::move(entry));
  }
  const std::size_t n = costs.size();
  stanzaStarts.push_back(n);

  // Lines that some classical foot measures with no stress out of place.
  std::array<int, kFeet> poemStrict{};
  int unmeasured = 0;
  for (const CLineCosts& line : costs) {
    bool any = false;
    for (int foot = 0; foot < kFeet; ++foot) {
      if (line.cost[static_cast<std::size_t>(foot)] == 0 || line.full[static_cast<std::size_t>(foot)]) {
        ++poemStrict[static_cast<std::size_t>(foot)];
        any = true;
      }
    }
    unmeasured += any ? 0 : 1;
  }
  // In a poem that keeps classical feet a stray line is an anomaly, not a new family.
  const bool classicalPoem = n > 0 && unmeasured * 100 <= static_cast<int>(n) * 15;
  // In a poem of ictuses (a third of its lines or more, three at least, in no classical foot)
  // a line that a binary foot measures only with stresses left out or out of
  // place is read by its ictuses too; a ternary foot keeps its lines.
  const bool ictusPoem = unmeasured >= 3 && unmeasured * 3 >= static_cast<int>(n);
  // There such a line keeps no foot, nor counts for one that its stanza keeps.
  const auto readByIctuses = [&](const CLineCosts& line, int foot) {
    return ictusPoem &&
           (foot <= static_cast<int>(EMetreFamily::kTrochee) ? !line.everyIctus : Displaced(line.syllables, foot));
  };

  metres.m_lines.resize(n);
  for (std::size_t s = 0; s + 1 < stanzaStarts.size(); ++s) {
    const std::size_t begin = stanzaStarts[s];
    const std::size_t end = stanzaStarts[s + 1];
    std::array<int, kFeet> strict{};
    for (std::size_t i = begin; i < end; ++i) {
      for (int foot = 0; foot < kFeet; ++foot) {
        strict[static_cast<std::size_t>(foot)] +=
            (costs[i].cost[static_cast<std::size_t>(foot)] == 0 || costs[i].full[static_cast<std::size_t>(foot)]) &&
                    !readByIctuses(costs[i], foot)
                ? 1
                : 0;
      }
    }
    // A stanza of one or two lines shows no foot of its own: the poem's holds.
    const bool shortStanza = end - begin < 3 && n > end - begin;
    if (shortStanza) {
      strict = poemStrict;
    }
    const int size = static_cast<int>(shortStanza ? n : end - begin);
    int dominant = -1;
    int dominantScore = 0;
    for (int foot = 0; foot < kFeet; ++foot) {
      const int score = strict[static_cast<std::size_t>(foot)] * 10000 + poemStrict[static_cast<std::size_t>(foot)];
      if (score > dominantScore) {
        dominant = foot;
        dominantScore = score;
      }
    }
    const bool classicalStanza = dominant >= 0 && strict[static_cast<std::size_t>(dominant)] * 2 >= size;
    for (std::size_t i = begin; i < end; ++i) {
      const CLineCosts& line = costs[i];
      int chosen = -1;
      int chosenScore = -1;
      for (int foot = 0; foot < kFeet; ++foot) {
        const int score = strict[static_cast<std::size_t>(foot)] * 10000 + poemStrict[static_cast<std::size_t>(foot)];
        if (readByIctuses(line, foot)) {
          continue;
        }
        if (line.cost[static_cast<std::size_t>(foot)] == 0 && score > chosenScore) {
          chosen = foot;
          chosenScore = score;
        }
      }
      // A foot of two syllables among dactyls makes a hexameter, or beside
      // them its pentameter, no anomaly and no line of two halves.
      const bool dactyls = dominant == static_cast<int>(EMetreFamily::kDactyl);
      const bool hexameter = dactyls && line.ictuses == EMetreFamily::kHexameter;
      const bool pentameter = dactyls && line.ictuses == EMetreFamily::kPentameter;
      // A line of two halves, each in the stanza's foot.
      int halves = 0;
      if (chosen < 0 && classicalStanza && !hexameter &&
          (!ictusPoem || strict[static_cast<std::size_t>(dominant)] * 4 >= size * 3) &&
          (halves = HalvesFeet(line.syllables, dominant)) > 0) {
        chosen = dominant;
      }
      if (chosen < 0 && classicalStanza && !hexameter && !pentameter) {
        const int cost = line.cost[static_cast<std::size_t>(dominant)];
        if (cost == 1 || (classicalPoem && cost != 0 && cost <= 2)) {
          chosen = dominant;
        }
      }
      // A ternary line with extra stresses beside its ictuses.
      for (int foot = 0; foot < kFeet && chosen < 0; ++foot) {
        if (line.full[static_cast<std::size_t>(foot)]) {
          chosen = foot;
        }
      }
      metres.m_lines[i] = chosen >= 0 ? ClassicalMetre(line.syllables, chosen) : NonClassicalMetre(line.syllables);
      if (halves > 0) {
        metres.m_lines[i].m_feet = halves;
        metres.m_lines[i].m_halves = true;
      } else if (chosen >= 0 && line.cost[static_cast<std::size_t>(chosen)] >= 0) {
        metres.m_lines[i].m_feet = line.feet[static_cast<std::size_t>(chosen)];
      }
    }
  }
  ReadFoursAsIntervals(metres.m_lines, costs);
  DropStressedStarts(metres.m_lines);
  WeighLongIntervals(metres.m_lines);
  FindLogaoed(metres.m_lines);
  // A pentameter lives only beside hexameters, of six dactyls or not: alone
  // it is a line of dolnik.
  const bool hexameters = std::any_of(metres.m_lines.begin(), metres.m_lines.end(), [](const CLineMetre& line) {
    return line.m_family == EMetreFamily::kHexameter ||
           (line.m_family == EMetreFamily::kDactyl && line.m_feet == 6 && line.m_clausula == 1);
  });
  for (CLineMetre& line : metres.m_lines) {
    if (line.m_family == EMetreFamily::kPentameter && !hexameters) {
      line.m_family = EMetreFamily::kDolnik;
    }
  }

  // A stanza of one or two lines is named with its neighbour.
  std::vector<std::pair<std::size_t, std::size_t>> groups;
  for (std::size_t s = 0; s + 1 < stanzaStarts.size(); ++s) {
    const std::size_t begin = stanzaStarts[s];
    const std::size_t end = stanzaStarts[s + 1];
    if (!groups.empty() && (end - begin < 3 || groups.back().second - groups.back().first < 3)) {
      groups.back().second = end;
    } else {
      groups.emplace_back(begin, end);
    }
  }
  for (const auto& [begin, end] : groups) {
    metres.m_stanzas.push_back(StanzaMetre(std::span<const CLineMetre>(metres.m_lines).subspan(begin, end - begin)));
  }
  const auto familyOf = [](const std::string& notation) {
    std::size_t letters = 0;
    while (letters < notation.size() && (notation[letters] < '0' || notation[letters] > '9')) {
      ++letters;
    }
    return notation.substr(0, letters);
  };
  bool sameNotation = true;
  bool sameFamily = true;
  bool anyFree = false;
  for (const std::string& stanza : metres.m_stanzas) {
    sameNotation = sameNotation && stanza == metres.m_stanzas.front();
    sameFamily = sameFamily && familyOf(stanza) == familyOf(metres.m_stanzas.front());
    anyFree = anyFree || IsFree(stanza);
  }
  if (metres.m_stanzas.empty()) {
    return metres;
  }
  if (sameFamily) {
    // Over the whole poem a period of several stanzas shows, or the range of a free metre.
    const std::string whole = StanzaMetre(metres.m_lines);
    if (!IsFree(whole) || anyFree) {
      metres.m_notation = whole;
    } else {
      metres.m_notation = sameNotation ? metres.m_stanzas.front() : JoinStanzas(metres.m_stanzas);
    }
  } else {
    metres.m_notation = JoinStanzas(metres.m_stanzas);
  }
  return metres;
}
