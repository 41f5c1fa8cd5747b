#include "stress/ContextRules.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "stress/Lexicon.h"

namespace {

std::vector<std::string> SortedCp1251(std::initializer_list<const char*> utf8) {
  std::vector<std::string> list;
  for (const char* w : utf8) {
    list.push_back(Cp1251FromUtf8(w));
  }
  std::sort(list.begin(), list.end());
  return list;
}

bool In(const std::vector<std::string>& sorted, std::string_view word) {
  return std::binary_search(sorted.begin(), sorted.end(), word,
                            [](std::string_view a, std::string_view b) { return a < b; });
}

bool Has(std::span<const int> list, int s) { return std::find(list.begin(), list.end(), s) != list.end(); }

char Letter(const char* utf8) { return Cp1251FromUtf8(utf8)[0]; }

// The lexicon's one stress of a form, or 0 when it lists none or several.
int OneStress(const CLexicon& lexicon, const std::string& form) {
  const std::vector<int> stresses = lexicon.ListedStresses(form);
  return stresses.size() == 1 ? stresses[0] : 0;
}

bool Listed(const CLexicon& lexicon, const std::string& form) { return !lexicon.ListedStresses(form).empty(); }

// After в, во and на a noun of place takes its second locative, stressed on
// the ending: a feminine noun of the third declension in -и (в тени́, в степи́,
// в ночи́), a masculine noun in -у, -ю (в лесу́, в саду́, в краю́); the
// masculine is told from a feminine accusative (в ду́шу) by its instrumental
// in -ом, -ем beside no -ой, -ей.
int Locative(const CLexicon& lexicon, std::string_view previous, std::string_view word, std::span<const int> candidates,
             int vowels) {
  static const std::vector<std::string> prepositions = SortedCp1251({"в", "во", "на"});
  if (!In(prepositions, previous) || !Has(candidates, vowels) || IsVowel(word.back()) == 0) {
    return 0;
  }
  const std::string stem(word.substr(0, word.size() - 1));
  const char ending = word.back();
  if (ending == Letter("и")) {
    // Only a noun of one syllable (тень, ночь, степь, цепь), feminine: with an
    // instrumental in -ью and no genitive in -я (гость, гостя).
    const std::string nominative = stem + Cp1251FromUtf8("ь");
    return Listed(lexicon, nominative) && vowels == 2 && Listed(lexicon, stem + Cp1251FromUtf8("ью")) &&
                   !Listed(lexicon, stem + Cp1251FromUtf8("я"))
               ? vowels
               : 0;
  }
  std::string base = stem;
  if (ending == Letter("ю")) {
    base += Cp1251FromUtf8("й");
  } else if (ending != Letter("у")) {
    return 0;
  }
  if (!lexicon.Lists(base) && !Listed(lexicon, stem + Cp1251FromUtf8(ending == Letter("ю") ? "я" : "а"))) {
    return 0;
  }
  const bool masculine = Listed(lexicon, stem + Cp1251FromUtf8("ом")) || Listed(lexicon, stem + Cp1251FromUtf8("ем"));
  const bool feminine = Listed(lexicon, stem + Cp1251FromUtf8("ой")) || Listed(lexicon, stem + Cp1251FromUtf8("ей"));
  return masculine && !feminine ? vowels : 0;
}

// After к, ко and по a masculine or neuter noun in -у, -ю is in the dative,
// stressed as the rest of its singular, its instrumental in -ом, -ем (по
// бе́регу, к ле́су, по мо́рю; к столу́); the stress on the ending of a noun
// stressed on its stem is the second locative's, which follows в and на.
int Dative(const CLexicon& lexicon, std::string_view previous, std::string_view word, int vowels) {
  static const std::vector<std::string> prepositions = SortedCp1251({"к", "ко", "по"});
  const char ending = word.back();
  // Pronouns in -ому, -ему decline as adjectives (к кому́, по всему́); к утру́
  // is a phrase of its own.
  static const std::string pronoun = Cp1251FromUtf8("му");
  static const std::string morning = Cp1251FromUtf8("утру");
  if (!In(prepositions, previous) || (ending != Letter("у") && ending != Letter("ю")) ||
      (vowels == 2 && word.ends_with(pronoun))) {
    return 0;
  }
  if (word == morning) {
    return vowels;
  }
  const std::string stem(word.substr(0, word.size() - 1));
  if (Listed(lexicon, stem + Cp1251FromUtf8("ой")) || Listed(lexicon, stem + Cp1251FromUtf8("ей"))) {
    return 0;
  }
  for (const char* instrumental : {"ом", "ем"}) {
    const int s = OneStress(lexicon, stem + Cp1251FromUtf8(instrumental));
    if (s > 0) {
      return std::min(s, vowels);
    }
  }
  return 0;
}

// The stress of the genitive singular of a homograph in -ы, -и of the first
// declension, or 0: a noun stressed on the ending of its nominative in -а, -я
// keeps it on the ending (рука́, из руки́; земля́, от земли́), while its
// nominative plural takes it onto the stem (ру́ки, зе́мли).
int GenitiveStress(const CLexicon& lexicon, std::string_view word, int vowels) {
  const char ending = word.back();
  if (ending != Letter("ы") && ending != Letter("и")) {
    return 0;
  }
  const std::string stem(word.substr(0, word.size() - 1));
  // The nominative, told from other forms in -а, -я by the instrumental and the accusative of its paradigm.
  for (const auto& [nominative, instrumental, accusative] :
       {std::tuple{"а", "ой", "у"}, std::tuple{"я", "ей", "ю"}, std::tuple{"а", "ей", "у"}}) {
    if (OneStress(lexicon, stem + Cp1251FromUtf8(nominative)) == vowels &&
        Listed(lexicon, stem + Cp1251FromUtf8(instrumental)) && Listed(lexicon, stem + Cp1251FromUtf8(accusative))) {
      return vowels;
    }
  }
  return 0;
}

// Prepositions that govern the genitive: after them a form in -ы, -и of a
// noun of the first declension is its genitive singular.
bool GovernsGenitive(std::string_view previous) {
  static const std::vector<std::string> words = SortedCp1251(
      {"без",  "безо",  "для",     "до",     "из",    "изо",   "из-за",  "из-под", "от",     "ото",    "у",      "с",
       "со",   "около", "возле",   "кроме",  "после", "среди", "вместо", "против", "вокруг", "мимо",   "вдоль",  "близ",
       "ради", "сверх", "посреди", "поверх", "выше",  "ниже",  "подле",  "вне",    "внутри", "позади", "впереди"});
  return In(words, previous);
}

// Words that agree with a plural noun after them.
bool MarksPlural(std::string_view previous) {
  static const std::vector<std::string> words =
      SortedCp1251({"мои", "твои", "свои", "наши", "ваши", "эти", "те", "все", "чьи", "сии", "иные", "многие", "какие",
                    "такие", "другие", "одни"});
  static const std::string full = Cp1251FromUtf8("ые");
  return In(words, previous) || (previous.size() > 4 && previous.ends_with(full));
}

// The stress of a nominative plural in stressed -а́, -я́ of a masculine noun
// (глаза́, леса́, берега́, края́), or 0: a noun whose singular is stressed on
// the stem and that has a genitive plural (глаз, глазо́в), where the genitive
// singular (гла́за) keeps the stem's stress.
int PluralStress(const CLexicon& lexicon, std::string_view word, int vowels) {
  const char ending = word.back();
  if (ending != Letter("а") && ending != Letter("я")) {
    return 0;
  }
  const std::string stem(word.substr(0, word.size() - 1));
  std::vector<std::string> singulars = {stem};
  if (ending == Letter("я")) {
    singulars = {stem + Cp1251FromUtf8("й"), stem + Cp1251FromUtf8("ь")};
  }
  bool singular = false;
  for (const std::string& form : singulars) {
    const int s = OneStress(lexicon, form);
    singular = singular || (s > 0 && s < vowels);
  }
  if (!singular) {
    return 0;
  }
  for (const char* genitive : {"ов", "ев", "ей"}) {
    if (Listed(lexicon, stem + Cp1251FromUtf8(genitive))) {
      return vowels;
    }
  }
  return 0;
}

}  // namespace

int StressByContext(const CLexicon& lexicon, std::string_view previous, std::string_view word,
                    std::span<const int> candidates) {
  int vowels = 0;
  for (const char c : word) {
    vowels += IsVowel(c) != 0 ? 1 : 0;
  }
  if (previous.empty() || vowels < 2 || candidates.size() < 2 || IsVowel(word.back()) == 0) {
    return 0;
  }
  if (const int s = Locative(lexicon, previous, word, candidates, vowels); s > 0) {
    return s;
  }
  if (const int s = Dative(lexicon, previous, word, vowels); s > 0 && Has(candidates, s)) {
    return s;
  }
  if (MarksPlural(previous)) {
    if (const int s = PluralStress(lexicon, word, vowels); s > 0 && Has(candidates, s)) {
      return s;
    }
  }
  if (GovernsGenitive(previous)) {
    if (const int s = GenitiveStress(lexicon, word, vowels); s > 0 && Has(candidates, s)) {
      return s;
    }
  }
  return 0;
}
