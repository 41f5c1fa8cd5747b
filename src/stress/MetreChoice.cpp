#include "stress/MetreChoice.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <iterator>
#include <optional>

#include "common/Cp1251.h"
#include "common/InlineVector.h"
#include "common/Letters.h"
#include "common/ShortSort.h"
#include "common/StopAsking.h"
#include "common/StressDoubt.h"
#include "meter/PoemSize.h"
#include "meter/Rhyme.h"
#include "meter/StanzaLength.h"
#include "stress/ContextRules.h"
#include "stress/Lexicon.h"
#include "stress/LexiconAnswers.h"
#include "stress/ParadigmRules.h"
#include "stress/StressDatabase.h"
#include "verse/WordRules.h"

namespace {

// The weight of a word of several possible stresses in the choice of the metre.
constexpr double kOpenWeight = 0.5;
// The trochee's place in the analysis's table of feet.
constexpr int kTrochee = 1;
// What a stress on a line's last strong syllable, its rhyme, adds to a choice.
constexpr int kRhymePoints = 50;
// The share in percent of the forms behind a guess that makes it sure enough
// where the metre does not choose.
constexpr int kSureAgreement = 90;

// Where the stress of a word came from.
enum class ESource {
  kNone,       // no vowel to stress, or unstressed by rule
  kCertain,    // the user's mark, a rule, "StressData.txt" or the lexicon
  kOneVowel,   // one vowel, or a function word, not marked by the user: the metre decides
  kUncertain,  // a homograph or an ambiguous dictionary entry: the metre chooses
  kGuessed,    // not in the lexicon: guessed from its ending
};

struct CWord {
  std::size_t line = 0;
  std::size_t begin = 0;  // in the line as it came
  std::size_t end = 0;
  std::string text;                      // the word as it comes out
  std::string plain;                     // without marks
  CInlineVector<std::size_t, 6> vowels;  // indices of the vowels in plain
  ESource source = ESource::kNone;
  int stress = 0;                    // chosen syllable, 1-based; 0 for none
  CInlineVector<int, 8> candidates;  // for the uncertain kinds, likeliest first
  std::size_t guesses = 0;           // candidates that the lexicon gave; the rest only the metre may take
  std::vector<int> listed;           // of a homograph, the stresses the lexicon lists for the form itself
  int agreement = 100;               // of a guess, the share of the forms it comes from that agree with it
  EStressDoubt doubt = EStressDoubt::kNone;
  bool leaning = false;      // after a preposition that may take its stress: 0 stresses the preposition
  bool learn = false;        // an answer of the user may be learnt
  bool fromLexicon = false;  // certain by the lexicon's one stress
  int own = 0;               // the lexicon's one stress, where the metre moved it
  bool proclitic = false;    // a preposition or conjunction that leans on the next word, bare
  std::size_t offset = 0;    // its first syllable's place in the line
};

// Tells the asker where the word of the next question stands.
void SetWordPlace(CStressAsker* asker, const std::string& line, const CWord& w) {
  if (asker != nullptr) {
    asker->SetWordPlace(line, w.begin, w.end - w.begin);
  }
}

std::string Marked(const CWord& w, int stress) {
  std::string out = w.plain;
  if (stress >= 1 && static_cast<std::size_t>(stress) <= w.vowels.size()) {
    out.insert(w.vowels[static_cast<std::size_t>(stress) - 1], 1, kStressMark);
  }
  return out;
}

// The cp1251 words of a list of UTF-8 words set off by blanks.
std::vector<std::string> Cp1251Words(const char* utf8) {
  std::vector<std::string> words;
  const std::string all = Cp1251FromUtf8(utf8);
  std::size_t start = 0;
  while (start < all.size()) {
    const std::size_t stop = std::min(all.find(' ', start), all.size());
    words.push_back(all.substr(start, stop - start));
    start = stop + 1;
  }
  return words;
}

// The syllables of a word's marks as written: the 1-based syllable before
// whose vowel each mark stands.
std::vector<int> MarkedSyllables(const std::string& word) {
  std::vector<int> marks;
  int syllable = 0;
  bool mark = false;
  for (const char c : word) {
    if (c == kStressMark) {
      mark = true;
      continue;
    }
    if (IsVowel(c) != 0) {
      ++syllable;
      if (mark) {
        marks.push_back(syllable);
      }
    }
    mark = false;
  }
  return marks;
}

// Prepositions of two syllables and the conjunctions или, либо lean on the
// word after them and take no stress of their own (обо мне, изо всех сил,
// из-за леса, день или два).
bool IsProclitic(const std::string& lower) {
  static const std::vector<std::string> words = [] {
    std::vector<std::string> list = Cp1251Words("обо изо передо подо из-за из-под или либо");
    std::sort(list.begin(), list.end());
    return list;
  }();
  return std::binary_search(words.begin(), words.end(), lower);
}

// The one-letter pronoun я takes a stress like any word of one vowel.
bool IsStressedLetterWord(const std::string& plain) {
  static const std::string lower = Cp1251FromUtf8("я");
  static const std::string upper = Cp1251FromUtf8("Я");
  return plain == lower || plain == upper;
}

// The case a preposition governs or the number a modifier agrees in decides a
// homograph after it (в тени́, из руки́, мои́ глаза́).
void FollowContext(CWord& w, const std::string& lower, const std::string& previous, const CLexicon& lexicon) {
  if (w.source != ESource::kUncertain || w.vowels.empty() || w.vowels.back() + 1 != w.plain.size()) {
    return;
  }
  const int stress =
      StressByContext(lexicon, previous, lower, std::span<const int>(w.candidates.begin(), w.candidates.size()));
  if (stress < 1) {
    return;
  }
  w.source = ESource::kCertain;
  w.doubt = EStressDoubt::kNone;
  w.stress = stress;
  w.text = Marked(w, stress);
}

// Whether a noun form may give its stress to the preposition before it (на́
// берег, за́ руку, по́ полю, и́з дому, бе́з вести): the closed set of such
// phrases that grammars give; in verse either stress may stand.
bool GivesStressToPreposition(const std::string& preposition, const std::string& noun) {
  struct CPhrases {
    const char* preposition;
    const char* nouns;
  };
  static const std::vector<std::pair<std::string, std::vector<std::string>>> table = [] {
    const CPhrases phrases[] = {
        {"на",
         "берег бок борт воду год гору голову день дом душу зиму ногу ноги нос ночь пол поле море руку руки "
         "сторону спину смех стену уши плечи щеку щёку"},
        {"за",
         "берег борт воду год город гору голову день дом душу зиму ногу ноги нос ночь море руку руки спину "
         "уши ухо щеку щёку"},
        {"по", "полю морю лесу носу боку полу лбу уху миру двое трое"},
        {"под", "гору ноги нос руку руки вечер бок"},
        {"из", "дому лесу виду носу"},
        {"без", "вести толку году спросу"},
    };
    std::vector<std::pair<std::string, std::vector<std::string>>> list;
    for (const CPhrases& p : phrases) {
      std::vector<std::string> nouns = Cp1251Words(p.nouns);
      std::sort(nouns.begin(), nouns.end());
      list.emplace_back(Cp1251FromUtf8(p.preposition), std::move(nouns));
    }
    return list;
  }();
  for (const auto& [word, nouns] : table) {
    if (word == preposition) {
      return std::binary_search(nouns.begin(), nouns.end(), noun);
    }
  }
  return false;
}

// The past of быть gives its stress to the не before it (не́ был, не́ было,
// не́ были; but не была́).
bool GivesStressToNegation(const std::string& previous, const std::string& lower) {
  static const std::string negation = Cp1251FromUtf8("не");
  static const std::vector<std::string> forms = {Cp1251FromUtf8("был"), Cp1251FromUtf8("было"), Cp1251FromUtf8("были")};
  return previous == negation && std::find(forms.begin(), forms.end(), lower) != forms.end();
}

// After a preposition that may take its stress, the noun's stress becomes a
// choice of the metre: its own, or none, the preposition then stressed.
void AllowStressOnPreposition(CWord& w, const CWord& preposition, const std::string& original) {
  if (preposition.source != ESource::kNone || preposition.vowels.size() != 1 || HasStressMark(original) != 0 ||
      !GivesStressToPreposition(StringToLower(preposition.plain), StringToLower(w.plain))) {
    return;
  }
  if (w.source == ESource::kCertain) {
    w.source = ESource::kUncertain;
    w.doubt = EStressDoubt::kHomograph;
    w.fromLexicon = false;
    w.candidates = {w.stress};
  } else if (w.source != ESource::kUncertain && w.source != ESource::kOneVowel) {
    return;
  }
  // The stress on the preposition comes right after the word's likeliest own.
  w.candidates.erase(std::remove(w.candidates.begin(), w.candidates.end(), 0), w.candidates.end());
  w.candidates.insert(w.candidates.begin() + (w.candidates.empty() ? 0 : 1), 0);
  w.leaning = true;
}

// Settles what the word itself, the dictionary and the lexicon say.
// Endings whose last vowel no word stresses: -ся, the instrumental -ами,
// -ою, the adjective's -ая, -ого, -ыми and the like, the present's -ивает,
// -еет, -яет (not -ает or -ует: узнаёт, пожуёт).
bool HasUnstressedEnding(const std::string& lower) {
  static const std::vector<std::string> endings = Cp1251Words(
      "ся ами ями ыми ими ою ею ого его ому ему ая яя ое ее ые ие ую юю ивает ывает ивают ывают иваешь "
      "ываешь еет еют яет яют");
  return std::any_of(endings.begin(), endings.end(), [&](const std::string& e) { return lower.ends_with(e); });
}

// A compound whose first part is трёх- or четырёх- (трёхэтажный,
// четырёхлетний), or a compound adjective written with a hyphen (чёрно-белый),
// has its main stress in the second part; the ё of the first carries a
// secondary one.
bool HasSecondaryYo(const std::string& lower) {
  static const std::string yo = Cp1251FromUtf8("ё");
  static const std::vector<std::string> prefixes = {Cp1251FromUtf8("трёх"), Cp1251FromUtf8("четырёх")};
  static const std::vector<std::string> adjective =
      Cp1251Words("ый ий ой ая яя ое ее ые ие ого его ому ему ым им ых их ую юю ыми ими ою ею");
  std::size_t first = std::string::npos;
  for (const std::string& prefix : prefixes) {
    if (lower.starts_with(prefix)) {
      first = prefix.size();
    }
  }
  const std::size_t hyphen = lower.find('-');
  if (first == std::string::npos && hyphen != std::string::npos && lower.find(yo) < hyphen &&
      std::any_of(adjective.begin(), adjective.end(), [&](const std::string& e) { return lower.ends_with(e); })) {
    first = hyphen + 1;
  }
  return first != std::string::npos && first + 2 < lower.size() && HasVowel(lower.substr(first)) != 0 &&
         lower.find(yo, first) == std::string::npos;
}

int Vowels(std::string_view text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return IsVowel(c) != 0; }));
}

// The syllables of the stem of a form of a long adjective (белая, старого,
// светлая), or 0 for another word: a word with an adjective's ending whose
// stem's masculine and feminine long forms the lexicon lists.
int LongAdjectiveStem(const CLexicon& lexicon, const std::string& lower, bool* onStem = nullptr) {
  // The masculine's endings first.
  static const std::vector<std::string> endings =
      Cp1251Words("ый ий ой ыми ими ого его ому ему ая яя ое ые ие ым им ых их ую юю");
  static const std::string self = Cp1251FromUtf8("сам");
  // The last letters of the endings: most words end in none of them.
  static const std::array<bool, 256> last = [] {
    std::array<bool, 256> letters{};
    for (const std::string& e : endings) {
      letters[static_cast<unsigned char>(e.back())] = true;
    }
    return letters;
  }();
  if (lower.empty() || !last[static_cast<unsigned char>(lower.back())]) {
    return 0;
  }
  for (const std::string& e : endings) {
    if (lower.size() <= e.size() + 1 || !lower.ends_with(e)) {
      continue;
    }
    const std::string stem = lower.substr(0, lower.size() - e.size());
    // The pronoun сам declines on its ending (само́й, самого́), самый on its stem.
    const int vowels = Vowels(stem);
    if (vowels == 0 || stem == self) {
      return 0;
    }
    std::string form = stem;
    const auto lists = [&](const std::string& ending) {
      form.resize(stem.size());
      form += ending;
      return ending != e && lexicon.Lists(form);
    };
    bool masculine = false;
    bool yj = e == endings[0] || e == endings[1];
    for (std::size_t k = 0; k < 3; ++k) {
      if (lists(endings[k])) {
        masculine = true;
        yj = yj || k < 2;
      }
    }
    if (!masculine || std::none_of(endings.begin() + 3, endings.end(), lists)) {
      return 0;
    }
    if (onStem != nullptr) {
      // Stressed on the stem throughout: its masculine ends in -ый, -ий
      // (бе́лый), and no masculine in -ой stressed on the ending (большо́й).
      const std::string_view oj = lexicon.ListedStressBytes(stem + endings[2]);
      *onStem = yj && oj.find(static_cast<char>('0' + vowels + 1)) == std::string_view::npos;
    }
    return vowels;
  }
  return 0;
}

// The syllables of the stem of a form whose paradigm keeps its stress on the
// stem there, or 0: a long adjective, the singular of a neuter noun in -мя
// (пла́мя, пла́мени, се́менем: only its plural may take the ending, семена́).
int StemStressedForm(const CLexicon& lexicon, const std::string& lower) {
  if (const int stem = LongAdjectiveStem(lexicon, lower); stem > 0) {
    return stem;
  }
  static const std::vector<std::string> singular = Cp1251Words("мя мени менем");
  for (const std::string& ending : singular) {
    if (lower.ends_with(ending)) {
      const std::string root = lower.substr(0, lower.size() - ending.size());
      const int vowels = Vowels(root);
      return vowels > 0 && lexicon.Lists(root + singular[0]) ? vowels : 0;
    }
  }
  return 0;
}

// lower: the word's plain text in lower case.
void ClassifyWord(CWord& w, const std::string& lower, const std::string& line, const std::string& original,
                  CPlacementContext& context, CLexiconAnswers& cache) {
  w.text = w.plain;
  if (IsUnstressedByRule(w.plain) && !IsStressedLetterWord(w.plain)) {
    return;
  }
  if (HasStressMark(original) == 0 && IsProclitic(lower)) {
    w.proclitic = true;
    return;
  }
  const bool userMarked = HasStressMark(original) != 0;
  if (w.vowels.size() == 1) {
    if (userMarked) {
      w.source = ESource::kCertain;
      w.stress = 1;
    } else {
      const CLexicon::CAnswer& answer = cache.Stresses(lower);
      if (answer.kind == CLexicon::CAnswer::kKnown && answer.stresses[0] == 0) {
        // A preposition or a particle: it leans on its neighbour.
        return;
      }
      w.source = ESource::kOneVowel;
      w.candidates = {1, 0};
      w.stress = 1;
    }
    w.text = Marked(w, w.stress);
    return;
  }
  const std::size_t yo = FindStressedYo(w.plain);
  if (yo != std::string::npos && (userMarked || !HasSecondaryYo(lower))) {
    w.source = ESource::kCertain;
    w.stress = static_cast<int>(std::find(w.vowels.begin(), w.vowels.end(), yo) - w.vowels.begin()) + 1;
    if (!userMarked && IsWeakFunctionWord(lower)) {
      w.source = ESource::kOneVowel;
      w.candidates = {w.stress, 0};
    }
    w.text = Marked(w, w.stress);
    return;
  }
  const CLexicon::CAnswer& answer = cache.Stresses(lower);
  if (userMarked) {
    // The user's own marks stand. The dictionary learns them unless they only
    // repeat what the lexicon gives.
    w.source = ESource::kCertain;
    w.text = original;
    const std::vector<int> marks = MarkedSyllables(original);
    const bool known = answer.kind != CLexicon::CAnswer::kUnknown && answer.kind != CLexicon::CAnswer::kGuessed;
    const bool repeats = known && marks.size() == 1 &&
                         std::find(answer.stresses.begin(), answer.stresses.end(), marks[0]) != answer.stresses.end();
    if (!repeats) {
      SetWordPlace(context.Asker(), line, w);
      context.dictionary.AddWord(original, context.Questions());
    }
    return;
  }
  if (const CStressEntry* entry = context.dictionary.Find(w.plain)) {
    if (!entry->IsAmbiguous()) {
      w.source = ESource::kCertain;
      w.text = w.plain;
      context.dictionary.PlaceStress(w.text, nullptr);
      return;
    }
    w.source = ESource::kUncertain;
  }
  if (answer.kind == CLexicon::CAnswer::kKnown && answer.stresses[0] == 0 && w.source != ESource::kUncertain) {
    // A function word of two syllables (через, чтобы): stressed on its first
    // syllable where the metre has a stress there.
    w.source = ESource::kOneVowel;
    w.candidates = {1, 0};
    w.stress = 1;
    w.text = Marked(w, w.stress);
    return;
  }
  if (w.source != ESource::kUncertain && IsWeakFunctionWord(lower) && answer.kind != CLexicon::CAnswer::kUnknown &&
      answer.kind != CLexicon::CAnswer::kGuessed) {
    // A pronoun, a conjunction or a preposition of two syllables (это, если,
    // после, когда, меня): its first stress where the metre has one, else
    // none; the other stresses of a spelling shared with other forms are not
    // for it.
    w.source = ESource::kOneVowel;
    w.candidates = {answer.stresses[0], 0};
    w.stress = answer.stresses[0];
    w.text = Marked(w, w.stress);
    return;
  }
  // A long adjective keeps its stem's stress in all its long forms, and a
  // neuter in -мя in its singular: the ending stress that other forms give
  // the paradigm (бела́, семена́) is not for them.
  const std::vector<int>* stresses = &answer.stresses;
  std::vector<int> trimmed;
  if (answer.kind == CLexicon::CAnswer::kHomograph && w.source != ESource::kUncertain && answer.listed >= 1) {
    const auto listed = answer.stresses.begin() + static_cast<std::ptrdiff_t>(answer.listed);
    const int stem = StemStressedForm(cache.Lexicon(), lower);
    if (stem > 0 && std::all_of(answer.stresses.begin(), listed, [&](int s) { return s <= stem; })) {
      trimmed.assign(answer.stresses.begin(), listed);
      std::copy_if(listed, answer.stresses.end(), std::back_inserter(trimmed), [&](int s) { return s <= stem; });
      stresses = &trimmed;
    }
  }
  // One stress left: the word is certain.
  const bool one = answer.kind == CLexicon::CAnswer::kKnown || answer.kind == CLexicon::CAnswer::kYo ||
                   (answer.kind == CLexicon::CAnswer::kHomograph && stresses->size() == 1);
  switch (one ? CLexicon::CAnswer::kKnown : answer.kind) {
    case CLexicon::CAnswer::kKnown:
    case CLexicon::CAnswer::kYo:
      if (w.source != ESource::kUncertain) {
        w.source = ESource::kCertain;
        w.fromLexicon = true;
        w.stress = (*stresses)[0];
        w.text = Marked(w, w.stress);
        return;
      }
      break;
    case CLexicon::CAnswer::kHomograph:
      if (w.source != ESource::kUncertain) {
        w.listed.assign(answer.stresses.begin(), answer.stresses.begin() + static_cast<std::ptrdiff_t>(answer.listed));
      }
      w.source = ESource::kUncertain;
      break;
    case CLexicon::CAnswer::kGuessed:
    case CLexicon::CAnswer::kUnknown:
      if (w.source != ESource::kUncertain) {
        w.source = ESource::kGuessed;
        w.learn = true;
      }
      break;
  }
  for (const int s : *stresses) {
    if (s >= 1 && static_cast<std::size_t>(s) <= w.vowels.size()) {
      w.candidates.push_back(s);
    }
  }
  if (w.source == ESource::kGuessed) {
    w.agreement = answer.agreement;
    // A word the lexicon lacks may be stressed on any syllable the metre asks
    // for; the guesses come first.
    w.guesses = w.candidates.size();
    const int guess = w.candidates.empty() ? 1 : w.candidates[0];
    std::vector<int> rest;
    // The reflexive -ся of a present or an infinitive is never stressed, nor
    // the last vowel of the endings below in a word of three syllables or more,
    // nor a tail that never takes the stress: the metre must not stress it
    // only to give the line one more foot.
    static const std::string tsya = Cp1251FromUtf8("тся");
    static const std::string shsya = Cp1251FromUtf8("шься");
    const int last =
        std::min(lower.ends_with(tsya) || lower.ends_with(shsya) || (w.vowels.size() >= 3 && HasUnstressedEnding(lower))
                     ? static_cast<int>(w.vowels.size()) - 1
                     : static_cast<int>(w.vowels.size()),
                 static_cast<int>(w.vowels.size()) - UnstressedTail(lower));
    for (int s = 1; s <= last; ++s) {
      if (std::find(w.candidates.begin(), w.candidates.end(), s) == w.candidates.end()) {
        rest.push_back(s);
      }
    }
    // Nearest to the guess first.
    StableSortShort(rest.begin(), rest.end(),
                    [guess](int a, int b) { return std::abs(a - guess) < std::abs(b - guess); });
    w.candidates.insert(w.candidates.end(), rest.begin(), rest.end());
  }
  // In doubt until the metre settles it.
  w.doubt = w.source == ESource::kGuessed ? EStressDoubt::kUnknown : EStressDoubt::kHomograph;
  w.stress = w.candidates.empty() ? 0 : w.candidates[0];
  w.text = Marked(w, w.stress);
}

// The scheme of a foot of the analysis's table.
const std::string& FootScheme(int foot) { return g_PoemSizes[static_cast<std::size_t>(foot)].m_footScheme; }

char PatternAt(int foot, std::size_t i) {
  const std::string& scheme = FootScheme(foot);
  return scheme[i % scheme.size()];
}

// What a verse line's certain words say about its syllables: 1 stressed,
// -1 unstressed, 0 open.
struct CVerse {
  std::vector<std::size_t> words;  // indices into the word list
  std::vector<int> known;
};

double SyllableScore(int known, bool strong, std::size_t i) {
  // A strong place without a stress is common in every metre, so only the
  // stresses speak; a stress off the metre is common on the first syllable only.
  if (known > 0) {
    return strong ? 1.0 : (i == 0 ? -0.5 : -1.5);
  }
  return 0.0;
}

// How well a line fits a foot: its certain words in full, and each word of
// several possible stresses by the one that fits best, at half weight; into
// certain, when given, the score of its certain words alone.
double FootScore(const CVerse& verse, const std::vector<CWord>& words, int foot, double openWeight,
                 double* certain = nullptr) {
  const std::size_t footLength = FootScheme(foot).size();
  if (verse.known.size() < footLength) {
    if (certain != nullptr) {
      *certain = -1.0;
    }
    return -1.0;
  }
  double score = 0.0;
  for (std::size_t i = 0; i < verse.known.size(); ++i) {
    score += SyllableScore(verse.known[i], PatternAt(foot, i) == '/', i);
  }
  if (certain != nullptr) {
    *certain = score;
  }
  std::size_t offset = 0;
  for (const std::size_t index : verse.words) {
    const CWord& w = words[index];
    if (openWeight > 0.0 && (w.source == ESource::kUncertain || w.source == ESource::kGuessed) &&
        !w.candidates.empty()) {
      double best = -1e9;
      // A homograph votes with the stresses the lexicon lists for it: the
      // other stresses of its paradigm fit some foot or other too easily.
      const bool own = w.source == ESource::kUncertain && !w.listed.empty();
      for (const int c : w.candidates) {
        if (own && std::find(w.listed.begin(), w.listed.end(), c) == w.listed.end()) {
          continue;
        }
        double fit = 0.0;
        for (std::size_t s = 0; s < w.vowels.size(); ++s) {
          fit += SyllableScore(static_cast<int>(s) + 1 == c ? 1 : -1, PatternAt(foot, offset + s) == '/', offset + s);
        }
        best = std::max(best, fit);
      }
      score += openWeight * best;
    }
    offset += w.vowels.size();
  }
  return score;
}

// clausula: the syllables after the last stress that the lines of the same
// stanza position end with, where their last words are certain; -1 unknown.
// clear: whether the metre is clear enough to settle a homograph.
void ChooseByMetre(std::vector<CWord>& words, const CVerse& verse, int foot, int clausula, bool clear, bool moves) {
  // The last strong syllable of a line carries its rhyme: it is all but always
  // stressed. Where the position's certain lines end with a longer clausula,
  // the rhyme's stress stands as far from the end as theirs.
  std::size_t lastStrong = verse.known.size();
  const std::size_t count = verse.known.size();
  if (clausula >= 0 && static_cast<std::size_t>(clausula) < count &&
      PatternAt(foot, count - 1 - static_cast<std::size_t>(clausula)) == '/') {
    lastStrong = count - 1 - static_cast<std::size_t>(clausula);
  } else {
    for (std::size_t i = count; i-- > 0;) {
      if (PatternAt(foot, i) == '/') {
        lastStrong = i;
        break;
      }
    }
  }
  std::size_t offset = 0;
  for (const std::size_t index : verse.words) {
    CWord& w = words[index];
    const std::size_t syllables = w.vowels.size();
    // A preposition or conjunction left bare where its own stress (и*ли,
    // из-з*а) falls on a strong place: the metre may want it.
    if (w.proclitic && syllables >= 2 &&
        PatternAt(foot, offset + (w.plain.find('-') != std::string::npos ? syllables - 1 : 0)) == '/') {
      w.doubt = EStressDoubt::kAgainstMetre;
    }
    if ((w.source == ESource::kOneVowel || w.source == ESource::kUncertain || w.source == ESource::kGuessed) &&
        !w.candidates.empty()) {
      int best = -1;
      int bestPoints = -1;
      bool tie = false;
      bool bestOnRhyme = false;      // the best stands on the rhyme's place
      CInlineVector<int, 8> scored;  // the points of each candidate
      for (const int c : w.candidates) {
        // Where the metre is not clear, a homograph keeps a stress the lexicon
        // lists for it: the other stresses of its paradigm need the metre.
        if (!moves && w.source == ESource::kUncertain && !w.listed.empty() &&
            std::find(w.listed.begin(), w.listed.end(), c) == w.listed.end()) {
          scored.push_back(-1000);
          continue;
        }
        int points = 0;
        if (w.leaning && offset > 0) {
          points += SyllablePoints(c == 0 ? '/' : '-', PatternAt(foot, offset - 1));
        }
        for (std::size_t s = 0; s < syllables; ++s) {
          const bool stressed = static_cast<int>(s) + 1 == c;
          points += SyllablePoints(stressed ? '/' : '-', PatternAt(foot, offset + s));
          if (stressed && offset + s == lastStrong) {
            points += kRhymePoints;
          }
        }
        scored.push_back(points);
        if (points > bestPoints) {
          bestOnRhyme = c >= 1 && offset + static_cast<std::size_t>(c) - 1 == lastStrong;
          best = c;
          bestPoints = points;
          tie = false;
        } else if (points == bestPoints) {
          tie = true;
        }
      }
      w.stress = best;
      const bool strong = best == 0 || PatternAt(foot, offset + static_cast<std::size_t>(best) - 1) == '/';
      if (w.source == ESource::kUncertain) {
        // Settled when one stress alone fits a clear metre. A stress that
        // only the word's paradigm gives, not the lexicon, stays in doubt in a
        // word of three syllables or more, whose other syllables may stand on
        // strong places too, and where the rhyme's place alone chose it.
        const bool offList = !w.listed.empty() && std::find(w.listed.begin(), w.listed.end(), best) == w.listed.end();
        int rival = -1;
        for (std::size_t k = 0; k < scored.size(); ++k) {
          if (w.candidates[k] != best) {
            rival = std::max(rival, scored[k]);
          }
        }
        const bool byRhyme = bestOnRhyme && bestPoints - kRhymePoints <= rival;
        const bool paradigmOnly = offList && (syllables >= 3 || byRhyme);
        w.doubt = !tie && strong && clear && !paradigmOnly ? EStressDoubt::kNone : EStressDoubt::kHomograph;
      } else if (w.source == ESource::kOneVowel && syllables >= 2 && best == 0) {
        // A pronoun, conjunction or preposition of two syllables whose own
        // stress the metre takes away: its stress is against the metre.
        w.doubt = EStressDoubt::kAgainstMetre;
      } else if (w.source == ESource::kGuessed) {
        // Settled when the metre takes the first guess and no other guess fits
        // as well, or one of the guesses alone; a syllable that no guess gave
        // stays in doubt.
        const auto guesses = w.candidates.begin() + static_cast<std::ptrdiff_t>(w.guesses);
        const bool guessed = std::find(w.candidates.begin(), guesses, best) != guesses;
        const bool rival =
            std::count(scored.begin(), scored.begin() + static_cast<std::ptrdiff_t>(w.guesses), bestPoints) > 1;
        // A guess that the forms it comes from do not all but agree on stays
        // in doubt where another syllable fits the metre as well.
        const bool sure = !tie || w.agreement >= kSureAgreement;
        const bool first = w.guesses > 0 && best == w.candidates[0] && !rival && sure;
        w.doubt = strong && (first || (guessed && !tie)) ? EStressDoubt::kNone : EStressDoubt::kUnknown;
      }
      w.text = Marked(w, w.stress);
      if (w.leaning && index > 0) {
        CWord& preposition = words[index - 1];
        preposition.text = Marked(preposition, best == 0 ? 1 : 0);
      }
    }
    offset += syllables;
  }
}

// The words of a text in order, and its verse lines.
struct CPoemWords {
  std::vector<CWord> words;
  std::vector<CVerse> verses;
  std::vector<int> syllableCounts;  // of each verse line
  std::vector<int> feet;            // the foot of each verse line where the metre is clear, else -1
};

// Cuts one line into words, classifies each with its context (the
// preposition before it) and adds the line's syllables as the metre sees them.
void ReadLine(std::size_t l, const std::string& line, CPlacementContext& context, CLexiconAnswers& cache,
              CPoemWords& poem) {
  std::vector<CWord>& words = poem.words;
  CVerse verse;
  // Room for the line's words and syllables at once.
  std::size_t wordCount = 0;
  std::size_t vowelCount = 0;
  for (std::size_t k = 0; k < line.size(); ++k) {
    wordCount += IsWordChar(line[k]) && (k == 0 || !IsWordChar(line[k - 1])) ? 1 : 0;
    vowelCount += static_cast<std::size_t>(IsVowel(line[k]));
  }
  verse.words.reserve(wordCount);
  verse.known.reserve(vowelCount);
  if (words.capacity() < words.size() + wordCount) {
    words.reserve(std::max(2 * words.capacity(), words.size() + wordCount));
  }
  std::string previous;  // the word before, in lower case
  std::size_t previousEnd = 0;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && !IsWordChar(line[i])) {
      ++i;
    }
    std::size_t end = i;
    while (end < line.size() && IsWordChar(line[end])) {
      ++end;
    }
    if (end == i) {
      break;
    }
    CWord w;
    w.line = l;
    w.begin = i;
    w.end = end;
    const std::string original = line.substr(i, end - i);
    w.vowels.reserve(static_cast<std::size_t>(
        std::count_if(original.begin(), original.end(), [](char c) { return IsVowel(c) != 0; })));
    for (const char c : original) {
      if (c != kStressMark) {
        if (IsVowel(c) != 0) {
          w.vowels.push_back(w.plain.size());
        }
        w.plain += c;
      }
    }
    const std::string lower = StringToLower(w.plain);
    ClassifyWord(w, lower, line, original, context, cache);
    const bool adjacent = !previous.empty() && line.find_first_not_of(' ', previousEnd) == i;
    if (adjacent) {
      FollowContext(w, lower, previous, cache.Lexicon());
      if (!words.empty() && words.back().line == l) {
        AllowStressOnPreposition(w, words.back(), original);
        if (HasStressMark(original) == 0 && GivesStressToNegation(previous, lower)) {
          CWord& particle = words.back();
          particle.source = ESource::kCertain;
          particle.stress = 1;
          particle.text = Marked(particle, 1);
          verse.known[particle.offset] = 1;
          // The verb stays bare.
          w.source = ESource::kNone;
          w.stress = 0;
          w.candidates.clear();
          w.listed.clear();
          w.doubt = EStressDoubt::kNone;
          w.fromLexicon = false;
          w.text = w.plain;
        }
      }
    }
    previous = lower;
    previousEnd = end;
    // Syllables of this word as the metre sees them.
    const bool open =
        w.source == ESource::kOneVowel || w.source == ESource::kUncertain || w.source == ESource::kGuessed;
    w.offset = verse.known.size();
    verse.known.resize(w.offset + w.vowels.size(), open ? 0 : -1);
    if (!open) {
      // Stressed where the word's text has a mark before the vowel.
      std::size_t syllable = 0;
      bool mark = false;
      for (const char c : w.text) {
        if (c == kStressMark) {
          mark = true;
          continue;
        }
        if (IsVowel(c) != 0) {
          if (mark && syllable < w.vowels.size()) {
            verse.known[w.offset + syllable] = 1;
          }
          ++syllable;
        }
        mark = false;
      }
    }
    verse.words.push_back(words.size());
    words.push_back(std::move(w));
    i = end;
  }
  if (verse.known.size() >= 2) {
    poem.syllableCounts.push_back(static_cast<int>(verse.known.size()));
    poem.verses.push_back(std::move(verse));
  }
}

// Phase 1: what the words themselves, the dictionary and the lexicon say.
CPoemWords ReadWords(const std::vector<std::string>& lines, CPlacementContext& context, CLexiconAnswers& cache) {
  CPoemWords poem;
  for (std::size_t l = 0; l < lines.size(); ++l) {
    if (lines[l].size() < 2 || HasVowel(lines[l]) == 0) {
      continue;
    }
    ReadLine(l, lines[l], context, cache, poem);
  }
  return poem;
}

// The feet of the stanza positions; empty when there is no metre to follow.
struct CMetre {
  std::vector<int> feet;
  double margin = 0.0;  // how much better a line the poem's foot fits than any other
  int global = -1;      // the poem's foot, which a position may leave
};

// The margin of a metre clear enough to correct the lexicon, and to settle a
// homograph: a poem that another foot fits nearly as well leaves its
// homographs in doubt.
constexpr double kCorrectMargin = 0.25;
constexpr double kSettleMargin = 0.5;

// Phase 2: the foot of each stanza position from all the words, the certain
// ones first; a foot that serves the whole poem nearly as well is kept for
// every position. Empty when no certain stress speaks for a foot: there is
// no metre to follow.
CMetre ChooseFeet(const CPoemWords& poem) {
  const std::vector<CVerse>& verses = poem.verses;
  if (verses.empty()) {
    return {};
  }
  const int positions = verses.size() >= 4 ? std::max(FindStanzaLength(poem.syllableCounts), 1) : 1;
  std::vector<std::array<double, g_FootCount>> scores(static_cast<std::size_t>(positions),
                                                      std::array<double, g_FootCount>{});
  std::array<double, g_FootCount> total{};
  std::array<double, g_FootCount> certain{};
  for (std::size_t v = 0; v < verses.size(); ++v) {
    for (int k = 0; k < g_FootCount; ++k) {
      double own = 0.0;
      const double s = FootScore(verses[v], poem.words, k, kOpenWeight, &own);
      scores[v % static_cast<std::size_t>(positions)][static_cast<std::size_t>(k)] += s;
      total[static_cast<std::size_t>(k)] += s;
      certain[static_cast<std::size_t>(k)] += own;
    }
  }
  const int global = static_cast<int>(std::max_element(total.begin(), total.end()) - total.begin());
  if (certain[static_cast<std::size_t>(global)] <= 0.0) {
    return {};
  }
  CMetre metre;
  double second = -1e9;
  for (int k = 0; k < g_FootCount; ++k) {
    if (k != global) {
      second = std::max(second, total[static_cast<std::size_t>(k)]);
    }
  }
  metre.margin = (total[static_cast<std::size_t>(global)] - second) / static_cast<double>(verses.size());
  metre.global = global;
  std::vector<int>& feet = metre.feet;
  feet.assign(static_cast<std::size_t>(positions), global);
  for (std::size_t j = 0; j < feet.size(); ++j) {
    const auto& row = scores[j];
    const int best = static_cast<int>(std::max_element(row.begin(), row.end()) - row.begin());
    const double margin = 1.0 + std::abs(row[static_cast<std::size_t>(best)]);
    if (row[static_cast<std::size_t>(global)] < row[static_cast<std::size_t>(best)] - margin) {
      feet[j] = best;
    }
  }
  return metre;
}

// The metre corrects the lexicon. A word's one stress from the lexicon that
// falls on a weak place, while another of its syllables stands on a strong
// one, is in doubt: a lexicon error or a poet's shift. Where the poem's metre
// is clear and the line's other certain stresses keep it, the stress moves to
// the nearest syllable on a strong place (the rhyme's first; of two as near,
// the one that more forms of its stem stress, else the earlier). A shift on
// the first foot of an iamb or a trochee (the poets' inversion) or on the
// first syllable of a ternary line stays where the word's other forms keep
// the lexicon's stress as often as the metre's, and nothing moves in a trochee
// that the stanza's certain stresses do not keep (trocheeKept), since lines
// of a dolnik or a dactyl resemble one too often.
void CorrectByMetre(std::vector<CWord>& words, const CVerse& verse, int foot, bool clearMetre, const CLexicon& lexicon,
                    bool trocheeKept) {
  const bool binary = FootScheme(foot).size() == 2;
  const std::size_t firstFoot = binary ? 2 : 1;
  std::size_t lastStrong = verse.known.size();
  for (std::size_t i = verse.known.size(); i-- > 0;) {
    if (PatternAt(foot, i) == '/') {
      lastStrong = i;
      break;
    }
  }
  for (const std::size_t index : verse.words) {
    CWord& w = words[index];
    // A compound written with a hyphen has a stress in each part: the one mark may stand in either.
    if (!w.fromLexicon || w.vowels.size() < 2 || w.stress < 1 || w.plain.find('-') != std::string::npos) {
      continue;
    }
    const std::size_t place = w.offset + static_cast<std::size_t>(w.stress) - 1;
    if (PatternAt(foot, place) == '/') {
      continue;
    }
    std::vector<int> strong;
    for (std::size_t s = 0; s < w.vowels.size(); ++s) {
      if (PatternAt(foot, w.offset + s) == '/') {
        strong.push_back(static_cast<int>(s) + 1);
      }
    }
    if (strong.empty()) {
      continue;
    }
    w.doubt = EStressDoubt::kAgainstMetre;
    w.learn = true;
    // An adjective in -ый, -ий keeps the stress on its stem (бе́лая, not
    // бела́я): the metre may move it within the stem only.
    bool onStem = false;
    if (const int stem = LongAdjectiveStem(lexicon, StringToLower(w.plain), &onStem);
        onStem && stem > 0 && w.stress <= stem) {
      std::erase_if(strong, [stem](int t) { return t > stem; });
      if (strong.empty()) {
        continue;
      }
    }
    const bool inversion = place < firstFoot;
    bool clear = clearMetre && (foot != kTrochee || trocheeKept);
    for (std::size_t i = firstFoot; i < verse.known.size() && clear; ++i) {
      const bool own = i >= w.offset && i < w.offset + w.vowels.size();
      clear = own || verse.known[i] <= 0 || PatternAt(foot, i) == '/';
    }
    if (!clear) {
      continue;
    }
    std::optional<std::array<int, 16>> votes;
    const auto vote = [&](int s) {
      if (!votes) {
        votes = StemFormVotes(lexicon, StringToLower(w.plain));
      }
      return s < static_cast<int>(votes->size()) ? (*votes)[static_cast<std::size_t>(s)] : 0;
    };
    int best = strong[0];
    for (const int t : strong) {
      if (w.offset + static_cast<std::size_t>(t) - 1 == lastStrong) {
        best = t;
        break;
      }
      const int distance = std::abs(t - w.stress);
      const int bestDistance = std::abs(best - w.stress);
      if (distance < bestDistance || (distance == bestDistance && t != best && vote(t) > vote(best))) {
        best = t;
      }
    }
    // On the first foot the poet's inversion keeps the word's own stress,
    // unless more of the word's other forms carry the metre's: the lexicon
    // is then wrong.
    if (inversion && vote(best) <= vote(w.stress)) {
      continue;
    }
    w.own = w.stress;
    w.stress = best;
    w.text = Marked(w, best);
  }
}

// The first two syllables of an anapest are weak: a word of the lexicon
// stressed on the line's first syllable, or filling both, carries no ictus
// there and is read unstressed, as prosody reads a stress on the anacrusis
// (Ходят т*ени по т*ихому с*аду).
void LeaveAnacrusisBare(std::vector<CWord>& words, const CVerse& verse, int foot) {
  if (FootScheme(foot) != "--/" || verse.words.empty()) {
    return;
  }
  CWord& w = words[verse.words.front()];
  const bool fills = w.vowels.size() == 2 && w.stress == 2;
  const bool lexical = w.fromLexicon || w.source == ESource::kUncertain;
  if (w.offset != 0 || w.vowels.size() < 2 || (w.stress != 1 && !fills) || !lexical) {
    return;
  }
  w.stress = 0;
  w.text = w.plain;
  // Against the lexicon, then: the reader decides, and an answer is learnt.
  w.doubt = EStressDoubt::kAgainstMetre;
  w.learn = true;
}

// Phase 3: the metre chooses among the open words' stresses and corrects the
// lexicon where it contradicts it.
void FollowMetre(CPoemWords& poem, const CMetre& metre, const CLexicon& lexicon) {
  poem.feet.assign(poem.verses.size(), -1);
  const std::vector<int>& feet = metre.feet;
  if (feet.empty()) {
    return;
  }
  // Per stanza position, the clausula most of its lines with a certain last word end with.
  const std::size_t positions = feet.size();
  std::vector<std::array<int, 4>> endings(positions, std::array<int, 4>{});
  for (std::size_t v = 0; v < poem.verses.size(); ++v) {
    const CVerse& verse = poem.verses[v];
    if (verse.words.empty()) {
      continue;
    }
    const CWord& last = poem.words[verse.words.back()];
    const std::vector<int> marks = MarkedSyllables(last.text);
    if (last.source == ESource::kCertain && last.vowels.size() >= 2 && marks.size() == 1) {
      const auto clausula = static_cast<std::size_t>(static_cast<int>(last.vowels.size()) - marks[0]);
      ++endings[v % positions][std::min<std::size_t>(clausula, 3)];
    }
  }
  std::vector<int> clausulae(positions, -1);
  for (std::size_t j = 0; j < positions; ++j) {
    const std::array<int, 4>& tally = endings[j];
    const auto most = std::max_element(tally.begin(), tally.end());
    int all = 0;
    for (const int n : tally) {
      all += n;
    }
    if (*most * 2 > all) {
      clausulae[j] = static_cast<int>(most - tally.begin());
    }
  }
  // The stanzas set off by blank lines: a stanza whose certain words speak
  // clearly for another foot keeps its own; one whose certain stresses often
  // fall off every foot is not classical verse, and its words keep their
  // likeliest stresses.
  const std::vector<CVerse>& verses = poem.verses;
  // Over a whole poem the share of stresses off the foot is measured more surely.
  int poemStrong = 0;
  int poemWeak = 0;
  for (std::size_t v = 0; v < verses.size(); ++v) {
    for (std::size_t i = 1; i < verses[v].known.size(); ++i) {
      if (verses[v].known[i] > 0) {
        (PatternAt(feet[v % positions], i) == '/' ? poemStrong : poemWeak) += 1;
      }
    }
  }
  const bool poemClassical = poemStrong + poemWeak < 12 || poemWeak * 4 <= poemStrong + poemWeak;
  std::size_t begin = 0;
  while (begin < verses.size()) {
    std::size_t end = begin + 1;
    while (end < verses.size() && !verses[end].words.empty() && !verses[end - 1].words.empty() &&
           poem.words[verses[end].words.front()].line <= poem.words[verses[end - 1].words.back()].line + 1) {
      ++end;
    }
    std::array<double, g_FootCount> certain{};
    double assigned = 0.0;
    for (std::size_t v = begin; v < end; ++v) {
      std::array<double, g_FootCount> line{};
      for (int k = 0; k < g_FootCount; ++k) {
        line[static_cast<std::size_t>(k)] = FootScore(verses[v], poem.words, k, 0.0);
        certain[static_cast<std::size_t>(k)] += line[static_cast<std::size_t>(k)];
      }
      assigned += line[static_cast<std::size_t>(feet[v % positions])];
    }
    const auto best = std::max_element(certain.begin(), certain.end());
    const int own = (begin > 0 || end < verses.size()) && end - begin >= 2 &&
                            (assigned < 0.0 || *best - assigned >= static_cast<double>(end - begin)) && *best >= 2.0
                        ? static_cast<int>(best - certain.begin())
                        : -1;
    int strong = 0;
    int weak = 0;
    for (std::size_t v = begin; v < end; ++v) {
      const int foot = own >= 0 ? own : feet[v % positions];
      for (std::size_t i = 1; i < verses[v].known.size(); ++i) {
        if (verses[v].known[i] > 0) {
          (PatternAt(foot, i) == '/' ? strong : weak) += 1;
        }
      }
    }
    if ((strong + weak < 6 || weak * 3 <= strong + weak) && poemClassical) {
      for (std::size_t v = begin; v < end; ++v) {
        const int foot = own >= 0 ? own : feet[v % positions];
        // A homograph is settled only where at most a quarter of the
        // stanza's certain stresses fall off the foot.
        const bool settles = metre.margin >= kSettleMargin && weak * 4 <= strong + weak;
        // A trochee moves a lexicon stress only where at most a quarter of
        // the stanza's certain stresses fall off it, however few they are:
        // dolnik and dactyl lines read as trochees too often.
        const bool trocheeKept = weak * 4 <= strong + weak;
        // A position that leaves the poem's foot gives a homograph no
        // stress that only its paradigm has.
        const bool kept = own >= 0 || foot == metre.global;
        ChooseByMetre(poem.words, verses[v], foot, own >= 0 ? -1 : clausulae[v % positions], settles,
                      kept && metre.margin >= kCorrectMargin && (foot != kTrochee || trocheeKept));
        CorrectByMetre(poem.words, verses[v], foot, metre.margin >= kCorrectMargin, lexicon, trocheeKept);
        if (metre.margin >= kCorrectMargin) {
          LeaveAnacrusisBare(poem.words, verses[v], foot);
          poem.feet[v] = foot;
        }
      }
    }
    begin = end;
  }
}

// The word of a verse line that carries its rhyme: the last that has a stress
// or may take one; verse.words.size() when none.
std::size_t RhymeWord(const std::vector<CWord>& words, const CVerse& verse) {
  for (std::size_t k = verse.words.size(); k-- > 0;) {
    const CWord& w = words[verse.words[k]];
    if (w.source != ESource::kNone && !w.proclitic && !w.vowels.empty()) {
      return k;
    }
  }
  return verse.words.size();
}

// The sound of a line's ending with its rhyme word k stressed on syllable
// stress. Its е is read as written: a ё the lexicon would have given.
CRhymeEnding EndingWith(const std::vector<CWord>& words, const CVerse& verse, std::size_t k, int stress) {
  std::string tail = Marked(words[verse.words[k]], stress);
  for (std::size_t j = k + 1; j < verse.words.size(); ++j) {
    tail += ' ';
    tail += words[verse.words[j]].text;
  }
  CRhymeEnding ending = GetRhymeEnding(tail);
  ending.m_maybeYo = false;
  return ending;
}

// The stress of a line's rhyme word where nothing is in doubt about it, else 0.
int CertainRhymeStress(const CWord& w) {
  if (w.source == ESource::kCertain && w.doubt == EStressDoubt::kNone) {
    return w.stress;
  }
  if (w.source == ESource::kOneVowel) {
    return w.vowels.size() == 1 ? 1 : w.stress;
  }
  return 0;
}

// How far apart two endings may sound and still rhyme: loosely, for a stress
// that keeps its place; closely, for another that the rhyme chooses.
constexpr int kRhymeKept = 6;
constexpr int kRhymeChosen = 2;

// Phase 4: the rhyme chooses the stress of a line's last word that the metre
// left in doubt. Where the stress it has rhymes with no certain line end near
// it in its stanza, and another of its stresses alone rhymes closely with one
// of two or more syllables that has no rhyme yet, that one is taken (те́ни :
// сире́ни, ве́село : пове́сила). Where the metre settled the word, the rhyme
// only puts it in doubt.
void FollowRhymes(CPoemWords& poem) {
  // What the rhyme needs of a verse line.
  struct CLineEnd {
    std::size_t stanza = 0;
    CWord* word = nullptr;      // its rhyme word
    std::size_t at = 0;         // the rhyme word's place among the line's words
    CRhymeEnding certain;       // its sound where the rhyme word is certain
    bool single = false;        // the certain rhyme word has one syllable
    bool rhymed = false;        // the certain end rhymes with another already
    std::vector<int> stresses;  // the rhyme word's other possible stresses
  };
  const std::vector<CVerse>& verses = poem.verses;
  const std::size_t n = verses.size();
  std::vector<CLineEnd> lines(n);
  for (std::size_t v = 0; v < n; ++v) {
    CLineEnd& e = lines[v];
    const CVerse& verse = verses[v];
    // Verse lines rhyme within their stanza, set off by blank lines.
    if (v > 0) {
      const bool joined = !verse.words.empty() && !verses[v - 1].words.empty() &&
                          poem.words[verse.words.front()].line <= poem.words[verses[v - 1].words.back()].line + 1;
      e.stanza = lines[v - 1].stanza + (joined ? 0 : 1);
    }
    e.at = RhymeWord(poem.words, verse);
    if (e.at == verse.words.size()) {
      continue;
    }
    CWord& w = poem.words[verse.words[e.at]];
    e.word = &w;
    if (const int stress = CertainRhymeStress(w); stress >= 1) {
      e.certain = EndingWith(poem.words, verse, e.at, stress);
      e.single = w.vowels.size() < 2;
    }
    // Any syllable of a homograph (the lexicon lacks some forms' stresses:
    // в*есело), a guess's, or the lexicon's and the metre's.
    if (w.stress < 1) {
      continue;
    }
    if (w.source == ESource::kUncertain) {
      for (int c = 1; c <= static_cast<int>(w.vowels.size()); ++c) {
        e.stresses.push_back(c);
      }
    } else if (w.source == ESource::kGuessed) {
      e.stresses.assign(w.candidates.begin(), w.candidates.end());
    } else if (w.fromLexicon && w.own > 0 && w.own != w.stress) {
      e.stresses = {w.stress, w.own};
    }
  }
  // The lines near line v: in its stanza, at most kRhymeReach lines apart.
  const auto near = [&](std::size_t v, std::size_t j) {
    return j != v && j < n && lines[j].stanza == lines[v].stanza && (j > v ? j - v : v - j) <= kRhymeReach;
  };
  const auto ending = [&](std::size_t v, int stress) { return EndingWith(poem.words, verses[v], lines[v].at, stress); };
  // The cost of the closest rhyme of line v, its word stressed on stress,
  // with a certain line end near (one alone, of two or more syllables, for a
  // stress the rhyme chooses), or -1.
  const auto cost = [&](std::size_t v, const CRhymeEnding& sound, bool chosen) {
    int best = -1;
    for (std::size_t j = v >= kRhymeReach ? v - kRhymeReach : 0; j <= v + kRhymeReach; ++j) {
      if (!near(v, j) || lines[j].certain.IsValid() == 0 || (chosen && (lines[j].rhymed || lines[j].single))) {
        continue;
      }
      const int c = CompareRhymes(sound, lines[j].certain);
      if (c >= 0 && c <= (chosen ? kRhymeChosen : kRhymeKept) && (best < 0 || c < best)) {
        best = c;
      }
    }
    return best;
  };
  for (std::size_t v = 0; v < n; ++v) {
    lines[v].rhymed = lines[v].certain.IsValid() != 0 && cost(v, lines[v].certain, false) >= 0;
  }
  // Takes the stress the rhyme asks for, or puts the word in doubt where the
  // metre settled it.
  const auto take = [&](std::size_t v, int stress) {
    CWord& w = *lines[v].word;
    if (w.doubt == EStressDoubt::kNone) {
      w.doubt = w.source == ESource::kGuessed ? EStressDoubt::kUnknown : EStressDoubt::kHomograph;
      return;
    }
    w.stress = stress;
    w.text = Marked(w, stress);
  };
  for (std::size_t v = 0; v < n; ++v) {
    CLineEnd& e = lines[v];
    if (e.stresses.size() < 2 || cost(v, ending(v, e.word->stress), false) >= 0) {
      continue;
    }
    int best = 0;
    int bestCost = -1;
    bool tie = false;
    for (const int c : e.stresses) {
      const int r = c == e.word->stress ? -1 : cost(v, ending(v, c), true);
      if (r >= 0 && (bestCost < 0 || r <= bestCost)) {
        tie = r == bestCost;
        best = c;
        bestCost = r;
      }
    }
    if (best >= 1 && !tie) {
      take(v, best);
    }
  }
}

// The unstressed parts of a compound written with a hyphen: the particles
// after it (кто-то, где-нибудь, скажи-ка) and кое-, кой- before it.
// Phase 5: a compound written with a hyphen (нежно-голубой, ярко-красный)
// has a stress in each part. Where the metre is clear and the
// first part's own stress falls on a strong place, it is marked too: the
// metre counts it. Not кое-, кой- before the hyphen nor the particles after
// it (кто-то, где-нибудь, скажи-ка).
void MarkCompoundParts(CPoemWords& poem, const CLexicon& lexicon) {
  static const std::vector<std::string> unstressed =
      Cp1251Words("кое- кой- -то -либо -нибудь -ка -таки -де -с -тка -ста");
  for (std::size_t v = 0; v < poem.verses.size() && v < poem.feet.size(); ++v) {
    for (const std::size_t index : poem.verses[v].words) {
      CWord& w = poem.words[index];
      const std::size_t hyphen = w.plain.find('-');
      if (poem.feet[v] < 0 || hyphen == std::string::npos || w.stress < 1 ||
          w.vowels[static_cast<std::size_t>(w.stress) - 1] < hyphen || w.text.find(kStressMark) < hyphen) {
        continue;
      }
      const std::string lower = StringToLower(w.plain);
      const std::string first = lower.substr(0, hyphen);
      const int vowels = Vowels(first);
      const std::string_view listed = lexicon.ListedStressBytes(first);
      const int s = vowels == 1 ? 1 : listed.size() == 1 ? listed[0] - '0' : 0;
      bool bare = IsUnstressedByRule(first);
      for (const std::string& part : unstressed) {
        bare = bare || (part[0] == '-' ? lower.ends_with(part) : lower.starts_with(part));
      }
      if (s >= 1 && s <= vowels && !bare &&
          PatternAt(poem.feet[v], w.offset + static_cast<std::size_t>(s) - 1) == '/') {
        w.text.insert(w.vowels[static_cast<std::size_t>(s) - 1], 1, kStressMark);
      }
    }
  }
}

// Phase 6: questions about what the metre left open, in text order.
void AskOpenWords(std::vector<CWord>& words, const std::vector<std::string>& lines, CPlacementContext& context) {
  if (CStressQuestions* const questions = context.Questions()) {
    for (CWord& w : words) {
      if (questions->stopped) {
        break;
      }
      if (w.doubt == EStressDoubt::kNone) {
        continue;
      }
      std::string asked = w.plain;
      int preset = 0;
      if (w.stress >= 1) {
        preset = static_cast<int>(w.vowels[static_cast<std::size_t>(w.stress) - 1]) + 1;
      }
      SetWordPlace(context.Asker(), lines[w.line], w);
      AskStress(asked, *questions, preset);
      if (HasStressMark(asked) != 0) {
        w.text = asked;
        w.source = ESource::kCertain;
        w.doubt = EStressDoubt::kNone;
        if (w.learn) {
          context.dictionary.AddWord(asked, questions);
        }
      }
    }
  }
  if (CStressAsker* const asker = context.Asker()) {
    asker->SetWordPlace(std::string(), 0, 0);
  }
}

// Phase 7: the lines rebuilt, words in place; a line without words stays as it is.
void RebuildLines(std::vector<std::string>& lines, const std::vector<CWord>& words,
                  std::vector<std::vector<std::string>>* guessed, std::vector<std::vector<EStressDoubt>>* doubts) {
  std::vector<std::string> out(lines.size());
  std::vector<std::size_t> copied(lines.size(), 0);
  if (guessed != nullptr) {
    guessed->assign(lines.size(), {});
  }
  if (doubts != nullptr) {
    doubts->assign(lines.size(), {});
  }
  for (const CWord& w : words) {
    std::string& o = out[w.line];
    o.append(lines[w.line], copied[w.line], w.begin - copied[w.line]);
    o += w.text;
    copied[w.line] = w.end;
    if (w.vowels.size() >= 2 && w.doubt != EStressDoubt::kNone) {
      if (guessed != nullptr) {
        (*guessed)[w.line].push_back(w.text);
      }
      if (doubts != nullptr) {
        (*doubts)[w.line].push_back(w.doubt);
      }
    }
  }
  for (std::size_t l = 0; l < lines.size(); ++l) {
    if (copied[l] == 0 && out[l].empty()) {
      continue;
    }
    out[l].append(lines[l], copied[l], std::string::npos);
    lines[l] = std::move(out[l]);
  }
}

}  // namespace

void PlaceLinesWithLexicon(std::vector<std::string>& lines, CPlacementContext& context,
                           std::vector<std::vector<std::string>>* guessed,
                           std::vector<std::vector<EStressDoubt>>* doubts) {
  std::optional<CLexiconAnswers> own;
  CLexiconAnswers* cache = context.answers;
  if (cache == nullptr || &cache->Lexicon() != &context.lexicon) {
    cache = &own.emplace(context.lexicon);
  }
  CPoemWords poem = ReadWords(lines, context, *cache);
  FollowMetre(poem, ChooseFeet(poem), context.lexicon);
  FollowRhymes(poem);
  MarkCompoundParts(poem, context.lexicon);
  AskOpenWords(poem.words, lines, context);
  RebuildLines(lines, poem.words, guessed, doubts);
}
