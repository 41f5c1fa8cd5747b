#include "stress/ParadigmRules.h"

#include <algorithm>
#include <array>
#include <span>
#include <string>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "stress/Lexicon.h"

namespace {

int Vowels(std::string_view word) {
  int count = 0;
  for (const char c : word) {
    count += IsVowel(c) != 0 ? 1 : 0;
  }
  return count;
}

std::vector<std::string> Cp1251List(std::initializer_list<const char*> utf8) {
  std::vector<std::string> list;
  for (const char* e : utf8) {
    list.push_back(Cp1251FromUtf8(e));
  }
  return list;
}

bool Has(const std::vector<int>& stresses, int s) {
  return std::find(stresses.begin(), stresses.end(), s) != stresses.end();
}

void AddOnce(std::vector<int>& stresses, int s) {
  if (!Has(stresses, s)) {
    stresses.push_back(s);
  }
}

// A list of endings with its byte order, so that the forms of a stem with
// any of them are found in one walk.
struct CEndingSet {
  explicit CEndingSet(std::vector<std::string> list) : endings(std::move(list)) {
    // Few and short: sorted by insertion.
    for (std::size_t k = 0; k < endings.size(); ++k) {
      std::size_t at = order.size();
      while (at > 0 && endings[k] < endings[order[at - 1]]) {
        --at;
      }
      order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), k);
    }
    rank.resize(endings.size());
    for (std::size_t k = 0; k < order.size(); ++k) {
      sorted.push_back(endings[order[k]]);
      rank[order[k]] = k;
    }
  }
  std::vector<std::string> endings;
  std::vector<std::size_t> order;  // index in endings of each of sorted
  std::vector<std::size_t> rank;   // place in sorted of each of endings
  std::vector<std::string> sorted;
};

// Endings of one syllable that a form's paradigm neighbours may carry.
const CEndingSet& NeighbourEndings() {
  static const CEndingSet endings(
      Cp1251List({"а", "я", "ы", "и", "у", "ю", "е", "о", "ой", "ей", "ом", "ем", "ам", "ям", "ах", "ях"}));
  return endings;
}

// The same with the soft sign alone, which belongs to the ending after a stem in ь (солью, соли, соль).
const CEndingSet& SoftNeighbourEndings() {
  static const CEndingSet endings = [] {
    std::vector<std::string> list = NeighbourEndings().endings;
    list.push_back(Cp1251FromUtf8("ь"));
    return CEndingSet(std::move(list));
  }();
  return endings;
}

// Endings of the present tense in the third person, whose forms may differ in stress (стоит, стоят).
const CEndingSet& VerbEndings() {
  static const CEndingSet endings(Cp1251List({"ит", "ят", "ат", "ет", "ут", "ют"}));
  return endings;
}

// Endings of inflection: nouns, full and short adjectives, verbs. Forms of
// one stem with these endings make its paradigm.
const std::vector<std::string>& InflectionEndings() {
  static const std::vector<std::string> endings = [] {
    std::vector<std::string> list =
        Cp1251List({"",   "а",   "я",   "о",   "е",   "ы",   "и",  "у",  "ю",  "ой", "ей", "ою",  "ею",  "ом",  "ем",
                    "ам", "ям",  "ах",  "ях",  "ами", "ями", "ов", "ев", "ый", "ий", "ая", "яя",  "ое",  "ее",  "ые",
                    "ие", "ого", "его", "ому", "ему", "ым",  "им", "ых", "их", "ую", "юю", "ыми", "ими", "ешь", "ишь",
                    "ет", "ит",  "ете", "ите", "ут",  "ют",  "ат", "ят", "л",  "ла", "ло", "ли",  "ть",  "ь",   "ью"});
    // Longest first: a word is split at its longest ending.
    std::stable_sort(list.begin(), list.end(),
                     [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    return list;
  }();
  return endings;
}

// The same as a set, for a walk over the forms of a stem.
const CEndingSet& InflectionSet() {
  static const CEndingSet endings(InflectionEndings());
  return endings;
}

// The stresses of the stem's forms with the given endings, added in the
// endings' order where the word has such a vowel.
void AddSiblingStresses(const CLexicon& lexicon, std::string_view word, int vowels, std::string_view stem,
                        const CEndingSet& set, std::vector<int>& stresses) {
  std::array<std::string_view, 32> found{};
  const std::size_t count = std::min(set.sorted.size(), found.size());
  lexicon.FindForms(stem, set.sorted, std::span(found.data(), count));
  for (std::size_t index = 0; index < count; ++index) {
    if (found[set.rank[index]].empty() || word.substr(stem.size()) == set.endings[index]) {
      continue;
    }
    for (const char c : found[set.rank[index]]) {
      const int s = c - '0';
      if (s >= 1 && s <= vowels) {
        AddOnce(stresses, s);
      }
    }
  }
}

}  // namespace

void AddNeighbourStresses(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses) {
  if (IsVowel(word.back()) != 0) {
    const std::string_view stem = word.substr(0, word.size() - 1);
    AddSiblingStresses(lexicon, word, vowels, stem, NeighbourEndings(), stresses);
    // A soft sign before the ending belongs to it (солью, соли, соль).
    static const std::string kSoftSign = Cp1251FromUtf8("ь");
    if (stem.size() > 2 && stem.back() == kSoftSign[0]) {
      AddSiblingStresses(lexicon, word, vowels, stem.substr(0, stem.size() - 1), SoftNeighbourEndings(), stresses);
    }
  } else if (word.size() > 3) {
    const std::string_view ending = word.substr(word.size() - 2);
    const CEndingSet& verbSet = VerbEndings();
    const auto& verbEndings = verbSet.endings;
    if (std::find(verbEndings.begin(), verbEndings.end(), ending) != verbEndings.end()) {
      AddSiblingStresses(lexicon, word, vowels, word.substr(0, word.size() - 2), verbSet, stresses);
    }
  }
}

void AddMobileStress(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses) {
  // A paradigm whose forms are stressed some on the stem and some on the
  // ending (губа, губы; тень, теней): the form may carry either.
  for (const std::string& ending : InflectionEndings()) {
    if (ending.empty() || word.size() < ending.size() + 2 || word.substr(word.size() - ending.size()) != ending) {
      continue;
    }
    const std::string_view stem = word.substr(0, word.size() - ending.size());
    const int stemVowels = Vowels(stem);
    if (stemVowels == 0) {
      continue;
    }
    std::array<int, 16> stemVotes{};
    int onStem = 0;
    int onEnding = 0;
    const CEndingSet& others = InflectionSet();
    std::array<std::string_view, 64> found{};
    lexicon.FindForms(stem, others.sorted, std::span(found.data(), std::min(others.sorted.size(), found.size())));
    for (std::size_t k = 0; k < others.sorted.size() && k < found.size(); ++k) {
      if (found[k].empty() || others.sorted[k] == ending) {
        continue;
      }
      for (const char c : found[k]) {
        const int s = c - '0';
        if (s >= 1 && s <= stemVowels && s < static_cast<int>(stemVotes.size())) {
          ++stemVotes[static_cast<std::size_t>(s)];
          ++onStem;
        } else if (s > stemVowels) {
          ++onEnding;
        }
      }
    }
    if (onStem + onEnding < 2) {
      continue;
    }
    if (onStem == 0 || onEnding == 0) {
      return;
    }
    const int first = stresses[0];
    int other = 0;
    if (first > stemVowels) {
      other = static_cast<int>(std::max_element(stemVotes.begin(), stemVotes.end()) - stemVotes.begin());
    } else if (vowels > stemVowels) {
      other = stemVowels + 1;
    }
    if (other >= 1 && other <= vowels) {
      AddOnce(stresses, other);
    }
    return;
  }
}

void AddVerbStress(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses) {
  // A verb in -ить stressed on its и (мани́ть, люби́ть) keeps the stress
  // there in some verbs and moves it onto the stem in others (ма́нит, лю́бит):
  // its present forms may carry either. (Taken to -ать and -еть verbs, as
  // держа́ть, де́ржит, the rule did more harm than good on real verse.)
  static const std::vector<std::string> endings = Cp1251List({"ишь", "ите", "ит", "им", "ят", "ат"});
  static const std::vector<std::string> infinitives = Cp1251List({"ить"});
  std::string infinitiveForm;
  for (const std::string& ending : endings) {
    if (word.size() < ending.size() + 2 || word.substr(word.size() - ending.size()) != ending) {
      continue;
    }
    const std::string_view stem = word.substr(0, word.size() - ending.size());
    const int stemVowels = Vowels(stem);
    if (stemVowels == 0) {
      return;
    }
    for (const std::string& infinitive : infinitives) {
      infinitiveForm.assign(stem);
      infinitiveForm += infinitive;
      const std::string_view own = lexicon.ListedStressBytes(infinitiveForm);
      if (own.empty()) {
        continue;
      }
      if (own.find(static_cast<char>('0' + stemVowels + 1)) == std::string_view::npos) {
        return;
      }
      for (const int s : {stemVowels + 1, stemVowels}) {
        if (s >= 1 && s <= vowels) {
          AddOnce(stresses, s);
        }
      }
      return;
    }
    return;
  }
}

void AddPastReflexiveStress(std::string_view word, int vowels, std::vector<int>& stresses) {
  // A reflexive past stressed on its ending (сорвался́, прервала́сь, as the
  // older norm has it) is as often said with the stress before the л
  // (сорва́лся, прерва́лась): either may stand.
  static const std::vector<std::string> endings = Cp1251List({"лся", "лась", "лось", "лись"});
  if (vowels < 2 || !Has(stresses, vowels)) {
    return;
  }
  for (const std::string& ending : endings) {
    if (word.size() > ending.size() + 1 && word.ends_with(ending) &&
        IsVowel(word[word.size() - ending.size() - 1]) != 0) {
      AddOnce(stresses, vowels - 1);
      return;
    }
  }
}

void AddShortAdjectiveStress(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses) {
  // A short masculine adjective (молод, зелен, холоден, весел) is stressed on
  // its last vowel or the one before it, by the adjective and the time of the
  // verse (зе́лен and зелён, мо́лод and моло́д): either may stand.
  const int first = stresses[0];
  if (vowels < 2 || (first != vowels && first != vowels - 1) || IsVowel(word.back()) != 0) {
    return;
  }
  static const std::string kSoftSign = Cp1251FromUtf8("ь");
  static const std::string kShortI = Cp1251FromUtf8("й");
  if (word.back() == kSoftSign[0] || word.back() == kShortI[0]) {
    return;
  }
  static const std::vector<std::pair<std::string, std::string>> endings = [] {
    std::vector<std::pair<std::string, std::string>> list;
    for (const auto& [full, feminine] :
         {std::pair{"ый", "ая"}, std::pair{"ий", "ая"}, std::pair{"ой", "ая"}, std::pair{"ий", "яя"}}) {
      list.emplace_back(Cp1251FromUtf8(full), Cp1251FromUtf8(feminine));
    }
    return list;
  }();
  // The stem of the full form: the word itself, or without the vowel that
  // only the short form has (холоден, холодный).
  std::vector<std::string> stems = {std::string(word)};
  if (word.size() > 3 && IsVowel(word[word.size() - 2]) != 0) {
    stems.push_back(std::string(word.substr(0, word.size() - 2)) + word.back());
  }
  for (const std::string& stem : stems) {
    for (const auto& [full, feminine] : endings) {
      if (lexicon.Lists(stem + full) && lexicon.Lists(stem + feminine)) {
        AddOnce(stresses, first == vowels ? vowels - 1 : vowels);
        return;
      }
    }
  }
}

void AddMobilePastStress(std::string_view word, int vowels, std::vector<int>& stresses) {
  // The past of дать, брать, звать, жить, пить, лить, начать, -нять and a
  // few more verbs with a prefix moves its stress between the root and the
  // prefix (на́чал and нача́л, при́нял and приня́л, про́жили and прожи́ли),
  // except in the feminine.
  static const std::vector<std::string> roots =
      Cp1251List({"нял", "чал", "дал", "брал", "звал", "гнал", "рвал", "врал", "ждал", "жил", "пил", "лил", "вил"});
  static const std::vector<std::string> endings = Cp1251List({"", "о", "и"});
  static const std::vector<std::string> prefixes =
      Cp1251List({"при", "на",   "за",  "по", "про", "от", "о",   "об", "до",  "раз",
                  "рас", "пере", "под", "из", "у",   "со", "соз", "вз", "пре", "недо"});
  for (const std::string& ending : endings) {
    if (!word.ends_with(ending)) {
      continue;
    }
    const std::string_view form = word.substr(0, word.size() - ending.size());
    for (const std::string& root : roots) {
      if (form.size() <= root.size() || !form.ends_with(root)) {
        continue;
      }
      const std::string_view prefix = form.substr(0, form.size() - root.size());
      if (std::find(prefixes.begin(), prefixes.end(), prefix) == prefixes.end()) {
        return;
      }
      const int rootVowel = vowels - (ending.empty() ? 0 : 1);
      if (rootVowel < 2) {
        return;
      }
      const int first = stresses[0];
      const int other = first == rootVowel ? rootVowel - 1 : first == rootVowel - 1 ? rootVowel : 0;
      if (other > 0) {
        AddOnce(stresses, other);
      }
      return;
    }
  }
}

std::array<int, 16> StemFormVotes(const CLexicon& lexicon, std::string_view word) {
  std::array<int, 16> votes{};
  const int vowels = Vowels(word);
  std::string form;
  for (const std::string& ending : InflectionEndings()) {
    if (ending.empty() || word.size() < ending.size() + 2 || !word.ends_with(ending)) {
      continue;
    }
    const std::string_view stem = word.substr(0, word.size() - ending.size());
    const int stemVowels = Vowels(stem);
    if (stemVowels == 0) {
      continue;
    }
    for (const std::string& other : InflectionEndings()) {
      if (other == ending) {
        continue;
      }
      form.assign(stem);
      form += other;
      for (const int s : lexicon.ListedStresses(form)) {
        const int syllable = s > stemVowels ? stemVowels + 1 : s;
        if (syllable >= 1 && syllable <= vowels && syllable < static_cast<int>(votes.size())) {
          ++votes[static_cast<std::size_t>(syllable)];
        }
      }
    }
    break;
  }
  return votes;
}

int UnstressedTail(std::string_view lower) {
  static const std::vector<std::pair<std::string, int>> tails = [] {
    std::vector<std::pair<std::string, int>> list;
    for (const char* e : {"ый", "ий"}) {
      list.emplace_back(Cp1251FromUtf8(e), 1);
    }
    for (const char* suffix : {"еньк", "оньк", "ушк", "юшк", "ышк", "ечк", "ичк"}) {
      for (const char* ending : {"а", "и", "у", "е", "о", "ой", "ою", "ам", "ах", "ий", "ая", "ое", "ие", "ую"}) {
        list.emplace_back(Cp1251FromUtf8(suffix) + Cp1251FromUtf8(ending), 2);
      }
      for (const char* ending : {"ами", "ого", "ому", "ими"}) {
        list.emplace_back(Cp1251FromUtf8(suffix) + Cp1251FromUtf8(ending), 3);
      }
    }
    // The present of a verb in -ывать, -ивать with -ся: its е, ю before -ся
    // never carries the stress (заме́тывается, открыва́ется).
    for (const char* e : {"ывается", "ивается", "ываются", "иваются"}) {
      list.emplace_back(Cp1251FromUtf8(e), 2);
    }
    list.emplace_back(Cp1251FromUtf8("ость"), 1);
    list.emplace_back(Cp1251FromUtf8("ости"), 2);
    list.emplace_back(Cp1251FromUtf8("остью"), 2);
    // Longest first: маленький ends in -еньк-ий, not only in -ий.
    std::stable_sort(list.begin(), list.end(),
                     [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    return list;
  }();
  const int vowels = Vowels(lower);
  for (const auto& [tail, syllables] : tails) {
    if (lower.size() > tail.size() && lower.ends_with(tail) && vowels > syllables) {
      return syllables;
    }
  }
  return 0;
}

void PutAccusativeOnTheStem(std::string_view word, std::vector<int>& stresses) {
  static const std::vector<std::string> forms = [] {
    std::vector<std::string> list =
        Cp1251List({"бороду", "борону", "воду",  "голову", "гору",    "доску", "душу", "землю", "зиму",   "ногу",
                    "руку",   "спину",  "среду", "стену",  "сторону", "цену",  "щеку", "щёку",  "полосу", "косу"});
    std::sort(list.begin(), list.end());
    return list;
  }();
  if (!std::binary_search(forms.begin(), forms.end(), word)) {
    return;
  }
  std::erase(stresses, 1);
  stresses.insert(stresses.begin(), 1);
}

void AddParadigmStresses(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses) {
  PutAccusativeOnTheStem(word, stresses);
  AddNeighbourStresses(lexicon, word, vowels, stresses);
  AddMobileStress(lexicon, word, vowels, stresses);
  AddVerbStress(lexicon, word, vowels, stresses);
  AddPastReflexiveStress(word, vowels, stresses);
  AddShortAdjectiveStress(lexicon, word, vowels, stresses);
  AddMobilePastStress(word, vowels, stresses);
}
