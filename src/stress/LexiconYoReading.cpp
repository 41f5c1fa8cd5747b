/*
 * Decides whether a stressed е stands for ё: the lexicon's answer for the word itself comes first,
 * and failing a ё-form there, the word's ending is swapped for a plural one and that form's stress
 * compared.
 */
#include "stress/LexiconYoReading.h"

#include <algorithm>
#include <string>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "stress/Lexicon.h"

namespace {

int Vowels(std::string_view word) {
  return static_cast<int>(std::count_if(word.begin(), word.end(), [](char c) { return IsVowel(c) != 0; }));
}

bool HasStress(const CLexicon::CAnswer& answer, int vowel) {
  return std::find(answer.stresses.begin(), answer.stresses.end(), vowel) != answer.stresses.end();
}

}  // namespace

bool CLexiconYoReading::IsYo(std::string_view word, int vowel) const {
  const CLexicon::CAnswer answer = m_lexicon.Lookup(word);
  if (answer.kind == CLexicon::CAnswer::kYo) {
    // A ё-form settles the matter: with the stress on another vowel the result is false, and the
    // endings are not tried.
    return HasStress(answer, vowel);
  }
  // A stressed personal ending of the first conjugation is written with ё
  // (несёт, несёшь, несём, несёте): a verb whose third person plural is
  // stressed on its ending -ут, -ют.
  static const std::vector<std::string> endings = [] {
    std::vector<std::string> list;
    for (const char* e : {"ешь", "ете", "ет", "ем"}) {
      list.push_back(Cp1251FromUtf8(e));
    }
    return list;
  }();
  static const std::vector<std::string> plurals = [] {
    std::vector<std::string> list;
    for (const char* e : {"ут", "ют"}) {
      list.push_back(Cp1251FromUtf8(e));
    }
    return list;
  }();
  for (const std::string& ending : endings) {
    // The stem needs at least two letters, so нет is skipped.
    if (word.size() <= ending.size() + 1 || !word.ends_with(ending)) {
      continue;
    }
    const std::string_view stem = word.substr(0, word.size() - ending.size());
    // The stress must fall on the ending's first vowel: in несете the stem нес has one vowel, so 2
    // passes and 3 fails.
    if (Vowels(stem) + 1 != vowel) {
      return false;
    }
    for (const std::string& plural : plurals) {
      const CLexicon::CAnswer other = m_lexicon.Lookup(std::string(stem) + plural);
      // Only the likeliest stress counts, and its number compares directly because both endings
      // begin at the same syllable.
      if (other.kind != CLexicon::CAnswer::kUnknown && !other.stresses.empty() && other.stresses[0] == vowel) {
        return true;
      }
    }
    return false;
  }
  return false;
}
