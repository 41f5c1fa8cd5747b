#include "stress/ParadigmRules.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/ShortSort.h"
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

// Whether the word ends with the (short) ending: its last letter compared first.
bool EndsWith(std::string_view word, std::string_view ending) {
  return word.size() >= ending.size() && (ending.empty() || word.back() == ending.back()) && word.ends_with(ending);
}

// Two strings joined, in place for the short words of the lexicon.
class CJoined {
 public:
  CJoined(std::string_view a, std::string_view b) {
    if (a.size() + b.size() <= m_bytes.size()) {
      std::copy(a.begin(), a.end(), m_bytes.begin());
      std::copy(b.begin(), b.end(), m_bytes.begin() + static_cast<std::ptrdiff_t>(a.size()));
      m_view = std::string_view(m_bytes.data(), a.size() + b.size());
    } else {
      m_long.assign(a);
      m_long += b;
      m_view = m_long;
    }
  }
  CJoined(const CJoined&) = delete;
  CJoined& operator=(const CJoined&) = delete;
  std::string_view View() const { return m_view; }

 private:
  std::array<char, 64> m_bytes{};
  std::string m_long;
  std::string_view m_view;
};

// Endings of inflection: nouns, full and short adjectives, verbs. Forms of
// one stem with these endings make its paradigm.
constexpr std::size_t kInflections = 60;
struct CInflections {
  CInflections()
      : longestFirst(Cp1251List({"",    "а",  "я",  "о",  "е",  "ы",   "и",   "у",   "ю",   "ой",  "ей",  "ою",
                                 "ею",  "ом", "ем", "ам", "ям", "ах",  "ях",  "ами", "ями", "ов",  "ев",  "ый",
                                 "ий",  "ая", "яя", "ое", "ее", "ые",  "ие",  "ого", "его", "ому", "ему", "ым",
                                 "им",  "ых", "их", "ую", "юю", "ыми", "ими", "ешь", "ишь", "ет",  "ит",  "ете",
                                 "ите", "ут", "ют", "ат", "ят", "л",   "ла",  "ло",  "ли",  "ть",  "ь",   "ью"})) {
    // Longest first: a word is split at its longest ending.
    StableSortShort(longestFirst.begin(), longestFirst.end(),
                    [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    sorted.assign(longestFirst.begin(), longestFirst.end());
    std::sort(sorted.begin(), sorted.end());
  }
  // The place of an ending in sorted.
  std::size_t IndexOf(std::string_view ending) const {
    return static_cast<std::size_t>(std::lower_bound(sorted.begin(), sorted.end(), ending) - sorted.begin());
  }
  std::vector<std::string> longestFirst;
  std::vector<std::string_view> sorted;  // byte order, for a walk over a stem's forms
};

const CInflections& Inflections() {
  static const CInflections inflections;
  return inflections;
}

using CFound = std::array<std::string_view, kInflections>;

// The forms of the word's stems (its beginnings) with each of the
// inflections, found once for all the rules that ask about the word.
class CWordForms {
 public:
  CWordForms(const CLexicon& lexicon, std::string_view word) : m_lexicon(lexicon), m_word(word) {}
  const CLexicon& Lexicon() const { return m_lexicon; }
  // The stress bytes of the stem of that length with each inflection, in
  // the inflections' byte order; empty where the lexicon lists no such form.
  // Holds until the next call.
  const CFound& Of(std::size_t stemLength) {
    for (std::size_t k = 0; k < m_used; ++k) {
      if (m_slots[k].length == stemLength) {
        return m_slots[k].found;
      }
    }
    CSlot& slot = m_slots[m_used < m_slots.size() ? m_used++ : m_next++ % m_slots.size()];
    slot.length = stemLength;
    m_lexicon.FindForms(m_word.substr(0, stemLength), Inflections().sorted, slot.found);
    return slot.found;
  }

 private:
  struct CSlot {
    std::size_t length = 0;
    CFound found{};
  };
  const CLexicon& m_lexicon;
  std::string_view m_word;
  std::array<CSlot, 4> m_slots{};
  std::size_t m_used = 0;
  std::size_t m_next = 0;
};

// A list of the inflections: each ending with its place among them all.
struct CEndingSet {
  explicit CEndingSet(std::vector<std::string> list) : endings(std::move(list)) {
    for (const std::string& e : endings) {
      index.push_back(Inflections().IndexOf(e));
    }
  }
  std::vector<std::string> endings;
  std::vector<std::size_t> index;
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

// The stresses of the stem's forms with the given endings, added in the
// endings' order where the word has such a vowel.
void AddSiblingStresses(CWordForms& forms, std::string_view word, int vowels, std::size_t stemLength,
                        const CEndingSet& set, std::vector<int>& stresses) {
  const CFound& found = forms.Of(stemLength);
  const std::string_view own = word.substr(stemLength);
  for (std::size_t k = 0; k < set.endings.size(); ++k) {
    const std::string_view bytes = found[set.index[k]];
    if (bytes.empty() || own == set.endings[k]) {
      continue;
    }
    for (const char c : bytes) {
      const int s = c - '0';
      if (s >= 1 && s <= vowels) {
        AddOnce(stresses, s);
      }
    }
  }
}

void AddNeighbourStresses(CWordForms& forms, std::string_view word, int vowels, std::vector<int>& stresses) {
  if (IsVowel(word.back()) != 0) {
    const std::size_t stem = word.size() - 1;
    AddSiblingStresses(forms, word, vowels, stem, NeighbourEndings(), stresses);
    // A soft sign before the ending belongs to it (солью, соли, соль).
    static const std::string kSoftSign = Cp1251FromUtf8("ь");
    if (stem > 2 && word[stem - 1] == kSoftSign[0]) {
      AddSiblingStresses(forms, word, vowels, stem - 1, SoftNeighbourEndings(), stresses);
    }
  } else if (word.size() > 3) {
    const std::string_view ending = word.substr(word.size() - 2);
    const auto& verbEndings = VerbEndings().endings;
    if (std::find(verbEndings.begin(), verbEndings.end(), ending) != verbEndings.end()) {
      AddSiblingStresses(forms, word, vowels, word.size() - 2, VerbEndings(), stresses);
    }
  }
}

void AddMobileStress(CWordForms& forms, std::string_view word, int vowels, std::vector<int>& stresses) {
  // A paradigm whose forms are stressed some on the stem and some on the
  // ending (губа, губы; тень, теней): the form may carry either.
  const CInflections& inflections = Inflections();
  for (const std::string& ending : inflections.longestFirst) {
    if (ending.empty() || word.size() < ending.size() + 2 || !EndsWith(word, ending)) {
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
    const CFound& found = forms.Of(stem.size());
    for (std::size_t k = 0; k < kInflections; ++k) {
      if (found[k].empty() || inflections.sorted[k] == ending) {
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

// Whether the lexicon lists the form of the stem with the inflection, as
// written or with ё for е.
bool ListsForm(const CLexicon& lexicon, const CFound& found, std::string_view stem, std::string_view ending) {
  if (!found[Inflections().IndexOf(ending)].empty()) {
    return true;
  }
  const CJoined form(stem, ending);
  return lexicon.ListsWithYo(form.View());
}

void AddShortAdjectiveStress(CWordForms& forms, std::string_view word, int vowels, std::vector<int>& stresses) {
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
  const CLexicon& lexicon = forms.Lexicon();
  const auto adjective = [&](std::string_view stem, const CFound& found) {
    return std::any_of(endings.begin(), endings.end(), [&](const auto& pair) {
      return ListsForm(lexicon, found, stem, pair.first) && ListsForm(lexicon, found, stem, pair.second);
    });
  };
  // The stem of the full form: the word itself, or without the vowel that
  // only the short form has (холоден, холодный).
  bool full = adjective(word, forms.Of(word.size()));
  if (!full && word.size() > 3 && IsVowel(word[word.size() - 2]) != 0) {
    const CJoined stem(word.substr(0, word.size() - 2), word.substr(word.size() - 1));
    CFound found{};
    lexicon.FindForms(stem.View(), Inflections().sorted, found);
    full = adjective(stem.View(), found);
  }
  if (full) {
    AddOnce(stresses, first == vowels ? vowels - 1 : vowels);
  }
}

}  // namespace

void AddNeighbourStresses(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses) {
  CWordForms forms(lexicon, word);
  AddNeighbourStresses(forms, word, vowels, stresses);
}

void AddMobileStress(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses) {
  CWordForms forms(lexicon, word);
  AddMobileStress(forms, word, vowels, stresses);
}

void AddShortAdjectiveStress(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses) {
  CWordForms forms(lexicon, word);
  AddShortAdjectiveStress(forms, word, vowels, stresses);
}

void AddVerbStress(const CLexicon& lexicon, std::string_view word, int vowels, std::vector<int>& stresses) {
  // A verb in -ить stressed on its и (мани́ть, люби́ть) keeps the stress
  // there in some verbs and moves it onto the stem in others (ма́нит, лю́бит):
  // its present forms may carry either. (Taken to -ать and -еть verbs, as
  // держа́ть, де́ржит, the rule did more harm than good on real verse.)
  static const std::vector<std::string> endings = Cp1251List({"ишь", "ите", "ит", "им", "ят", "ат"});
  static const std::vector<std::string> infinitives = Cp1251List({"ить"});
  for (const std::string& ending : endings) {
    if (word.size() < ending.size() + 2 || !EndsWith(word, ending)) {
      continue;
    }
    const std::string_view stem = word.substr(0, word.size() - ending.size());
    const int stemVowels = Vowels(stem);
    if (stemVowels == 0) {
      return;
    }
    for (const std::string& infinitive : infinitives) {
      const CJoined infinitiveForm(stem, infinitive);
      const std::string_view own = lexicon.ListedStressBytes(infinitiveForm.View());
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
    if (word.size() > ending.size() + 1 && EndsWith(word, ending) &&
        IsVowel(word[word.size() - ending.size() - 1]) != 0) {
      AddOnce(stresses, vowels - 1);
      return;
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
    if (!EndsWith(word, ending)) {
      continue;
    }
    const std::string_view form = word.substr(0, word.size() - ending.size());
    for (const std::string& root : roots) {
      if (form.size() <= root.size() || !EndsWith(form, root)) {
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
  const CInflections& inflections = Inflections();
  for (const std::string& ending : inflections.longestFirst) {
    if (ending.empty() || word.size() < ending.size() + 2 || !EndsWith(word, ending)) {
      continue;
    }
    const std::string_view stem = word.substr(0, word.size() - ending.size());
    const int stemVowels = Vowels(stem);
    if (stemVowels == 0) {
      continue;
    }
    CFound found{};
    lexicon.FindForms(stem, inflections.sorted, found);
    for (std::size_t k = 0; k < kInflections; ++k) {
      if (inflections.sorted[k] == ending) {
        continue;
      }
      for (const char c : found[k]) {
        const int s = c - '0';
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
  struct CTails {
    std::vector<std::pair<std::string, int>> list;  // by their last byte, each byte's longest first
    std::array<std::uint16_t, 257> from{};          // where each last byte's tails begin in list
  };
  static const CTails tails = [] {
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
    StableSortShort(list.begin(), list.end(),
                    [](const auto& a, const auto& b) { return a.first.size() > b.first.size(); });
    StableSortShort(list.begin(), list.end(), [](const auto& a, const auto& b) {
      return static_cast<unsigned char>(a.first.back()) < static_cast<unsigned char>(b.first.back());
    });
    CTails made;
    for (const auto& tail : list) {
      ++made.from[static_cast<unsigned char>(tail.first.back()) + 1U];
    }
    for (std::size_t b = 1; b < made.from.size(); ++b) {
      made.from[b] = static_cast<std::uint16_t>(made.from[b] + made.from[b - 1]);
    }
    made.list = std::move(list);
    return made;
  }();
  if (lower.empty()) {
    return 0;
  }
  const int vowels = Vowels(lower);
  const auto last = static_cast<unsigned char>(lower.back());
  // Only the tails that end in the word's last letter, longest first.
  for (std::size_t k = tails.from[last]; k < tails.from[last + 1U]; ++k) {
    const auto& [tail, syllables] = tails.list[k];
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
  CWordForms forms(lexicon, word);
  PutAccusativeOnTheStem(word, stresses);
  AddNeighbourStresses(forms, word, vowels, stresses);
  AddMobileStress(forms, word, vowels, stresses);
  AddVerbStress(lexicon, word, vowels, stresses);
  AddPastReflexiveStress(word, vowels, stresses);
  AddShortAdjectiveStress(forms, word, vowels, stresses);
  AddMobilePastStress(word, vowels, stresses);
}
