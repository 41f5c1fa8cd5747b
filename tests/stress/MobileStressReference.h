/*
 * Finds a second possible stress for a word whose related forms put the stress now on the stem,
 * now on the ending. The word is cut at a listed ending, the same stem is looked up in the lexicon
 * with the other endings, and the stresses found are counted as votes for stem or ending. With
 * votes on both sides, a stress on the side opposite stresses[0] is appended, so stresses must not
 * be empty on entry.
 */
#pragma once

// The paradigm's mobile stress found by looking up the stem with each ending
// in turn, kept only as the reference of the walk over the stem's forms.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "stress/Lexicon.h"

inline void ReferenceMobileStress(const CLexicon& lexicon, std::string_view word, int vowels,
                                  std::vector<int>& stresses) {
  static const std::vector<std::string> endings = [] {
    std::vector<std::string> list;
    for (const char* e :
         {"",   "а",   "я",   "о",   "е",   "ы",   "и",  "у",  "ю",  "ой", "ей", "ою",  "ею",  "ом",  "ем",
          "ам", "ям",  "ах",  "ях",  "ами", "ями", "ов", "ев", "ый", "ий", "ая", "яя",  "ое",  "ее",  "ые",
          "ие", "ого", "его", "ому", "ему", "ым",  "им", "ых", "их", "ую", "юю", "ыми", "ими", "ешь", "ишь",
          "ет", "ит",  "ете", "ите", "ут",  "ют",  "ат", "ят", "л",  "ла", "ло", "ли",  "ть",  "ь",   "ью"}) {
      list.push_back(Cp1251FromUtf8(e));
    }
    // Longest first, so that a word in -ями is tried with that ending before -и.
    std::stable_sort(list.begin(), list.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return list;
  }();
  const auto countVowels = [](std::string_view s) {
    return static_cast<int>(std::count_if(s.begin(), s.end(), [](char c) { return IsVowel(c) != 0; }));
  };
  for (const std::string& ending : endings) {
    if (ending.empty() || word.size() < ending.size() + 2 || !word.ends_with(ending)) {
      continue;
    }
    const std::string_view stem = word.substr(0, word.size() - ending.size());
    const int stemVowels = countVowels(stem);
    if (stemVowels == 0) {
      continue;
    }
    std::array<int, 16> stemVotes{};
    int onStem = 0;
    int onEnding = 0;
    for (const std::string& other : endings) {
      if (other == ending) {
        continue;
      }
      for (const int s : lexicon.ListedStresses(std::string(stem) + other)) {
        if (s >= 1 && s <= stemVowels && s < static_cast<int>(stemVotes.size())) {
          ++stemVotes[static_cast<std::size_t>(s)];
          ++onStem;
        } else if (s > stemVowels) {
          ++onEnding;
        }
      }
    }
    // Fewer than two votes decide nothing and a shorter ending is tried; from two on, this ending
    // settles the matter and the function returns.
    if (onStem + onEnding < 2) {
      continue;
    }
    if (onStem == 0 || onEnding == 0) {
      return;
    }
    const int first = stresses[0];
    int other = 0;
    // In a two-vowel word with one stem vowel, stresses[0] = 2 adds the stem syllable with most
    // votes (the earliest on a tie), and stresses[0] = 1 adds syllable 2.
    if (first > stemVowels) {
      other = static_cast<int>(std::max_element(stemVotes.begin(), stemVotes.end()) - stemVotes.begin());
    } else if (vowels > stemVowels) {
      other = stemVowels + 1;
    }
    if (other >= 1 && other <= vowels && std::find(stresses.begin(), stresses.end(), other) == stresses.end()) {
      stresses.push_back(other);
    }
    return;
  }
}
