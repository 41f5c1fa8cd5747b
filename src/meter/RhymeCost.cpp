// How far apart two endings sound: the cost of a pair.
#include <algorithm>
#include <array>
#include <string>

#include "meter/Rhyme.h"
#include "meter/RhymeSounds.h"

namespace {

// What each difference between two endings costs, in half points.
constexpr int kVoicing = 3;           // a consonant group voiced against voiceless: мольба : толпа
constexpr int kNearConsonant = 6;     // м : н, к : х, л : р, ч : щ
constexpr int kOtherConsonant = 8;    // any other two consonants
constexpr int kMissingConsonant = 6;  // one consonant of a group missing: сердце : деться
constexpr int kMasculineConsonant = 5;  // the same in the final group of a closed masculine ending: мох : занемог
constexpr int kUnstressedVowel = 2;  // тонет : гонят
constexpr int kFinalConsonant = 2;  // after the last unstressed vowel, one more, one less or another: плачет : удачи
constexpr int kSoftness = 3;   // a final consonant soft against hard: сталь : устал
constexpr int kTruncated = 4;  // an open ending against one closed by a consonant: весна : знал
constexpr int kYo = 2;         // a stressed е that may be ё printed without its dots, against о

int ConsonantCost(char a, char b) {
  if (a == b) {
    return 0;
  }
  if (IsObstruent(a) && IsObstruent(b) && Devoiced(a) == Devoiced(b)) {
    return kVoicing;
  }
  static constexpr const char* kNear[] = {"mn", "kh", "lr", "CQ"};
  for (const char* near : kNear) {
    if ((a == near[0] && b == near[1]) || (a == near[1] && b == near[0])) {
      return kNearConsonant;
    }
  }
  return kOtherConsonant;
}

// How far apart two consonant groups sound: the cheapest way from one to the
// other by replacing consonants and adding or dropping them at the given cost.
// A group that differs only in voice costs kVoicing however long it is.
int GroupCost(const std::string& a, const std::string& b, int missing, int near) {
  if (a == b) {
    return 0;
  }
  if (a.size() == b.size() &&
      std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return Devoiced(x) == Devoiced(y); })) {
    return kVoicing;
  }
  if (a.size() > 4 || b.size() > 4) {
    return kOtherConsonant * 2;
  }
  const auto Missing = [missing](char c) { return c == '\'' ? kSoftness : missing; };
  const auto Replaced = [near](char x, char y) {
    const int cost = ConsonantCost(x, y);
    return cost == kNearConsonant ? near : cost;
  };
  // Edit distance over at most five by five cells.
  std::array<std::array<int, 5>, 5> d{};
  for (std::size_t i = 0; i <= a.size(); ++i) {
    for (std::size_t j = 0; j <= b.size(); ++j) {
      if (i == 0 || j == 0) {
        d[i][j] = i > 0 ? d[i - 1][0] + Missing(a[i - 1]) : j > 0 ? d[0][j - 1] + Missing(b[j - 1]) : 0;
        continue;
      }
      d[i][j] = std::min({d[i - 1][j - 1] + Replaced(a[i - 1], b[j - 1]), d[i - 1][j] + Missing(a[i - 1]),
                          d[i][j - 1] + Missing(b[j - 1])});
    }
  }
  return d[a.size()][b.size()];
}

// The sounds after the stressed vowel as consonant groups between vowels:
// groups[0] vowels[0] groups[1] ... vowels[n-1] groups[n].
struct CSplitEnding {
  std::array<std::string, 8> groups;
  std::string vowels;
};

bool Split(const std::string& sounds, CSplitEnding& split) {
  std::size_t group = 0;
  for (std::size_t i = 1; i < sounds.size(); ++i) {
    if (!IsVowelCode(sounds[i])) {
      split.groups[group] += sounds[i];
      continue;
    }
    if (++group == split.groups.size()) {
      return false;
    }
    split.vowels += sounds[i];
  }
  return true;
}

// The consonants before two open endings: the same, or a voiced and a voiceless one.
int SupportCost(char a, char b) {
  if (a == b) {
    return 0;
  }
  if (a == 0 || b == 0) {
    return kOtherConsonant;
  }
  const int cost = ConsonantCost(a, b);
  return cost == kVoicing || (a == 'C' && b == 'Q') || (a == 'Q' && b == 'C') ? kVoicing : kOtherConsonant;
}

int StressedVowelCost(const CRhymeEnding& a, const CRhymeEnding& b) {
  const char x = a.m_sounds[0];
  const char y = b.m_sounds[0];
  if (x == y) {
    return 0;
  }
  if ((x == 'e' && a.m_maybeYo && y == 'o') || (y == 'e' && b.m_maybeYo && x == 'o')) {
    return kYo;
  }
  return -1;
}

// The cost of the differences between two endings; -1 or above kLooseRhyme when they do not rhyme.
int RhymeCost(const CRhymeEnding& a, const CRhymeEnding& b) {
  int cost = StressedVowelCost(a, b);
  if (cost < 0) {
    return -1;
  }
  CSplitEnding x;
  CSplitEnding y;
  if (!Split(a.m_sounds, x) || !Split(b.m_sounds, y) || x.vowels.size() != y.vowels.size()) {
    return -1;
  }
  const std::size_t last = x.vowels.size();
  if (last == 0) {
    // Masculine: an open ending leans on the consonant before its vowel.
    const std::string& p = x.groups[0];
    const std::string& q = y.groups[0];
    if (p.empty() && q.empty()) {
      return cost + SupportCost(a.m_support, b.m_support);
    }
    if (p.empty() || q.empty()) {
      const std::string& closed = p.empty() ? q : p;
      const bool single = closed.size() == 1 || (closed.size() == 2 && closed[1] == '\'');
      return single ? cost + kTruncated + SupportCost(a.m_support, b.m_support) : -1;
    }
    return cost + GroupCost(p, q, kMasculineConsonant, kMasculineConsonant);
  }
  for (std::size_t k = 0; k < last; ++k) {
    cost += GroupCost(x.groups[k], y.groups[k], kMissingConsonant, kNearConsonant);
    cost += x.vowels[k] != y.vowels[k] ? kUnstressedVowel : 0;
  }
  const std::string& p = x.groups[last];
  const std::string& q = y.groups[last];
  if (p != q) {
    cost += p.size() <= 1 && q.size() <= 1 ? kFinalConsonant : GroupCost(p, q, kFinalConsonant, kNearConsonant);
  }
  return cost;
}

}  // namespace

int CompareRhymes(const CRhymeEnding& a, const CRhymeEnding& b) {
  if (a.IsValid() == 0 || b.IsValid() == 0) {
    return -1;
  }
  const int cost = RhymeCost(a, b);
  return cost <= kLooseRhyme ? cost : -1;
}
