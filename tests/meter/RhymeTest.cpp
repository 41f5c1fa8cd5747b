#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "meter/AnalysisDriver.h"
#include "meter/Clausula.h"
#include "meter/LineEndings.h"
#include "meter/PoemSize.h"
#include "meter/Rhyme.h"
#include "meter/StressProfile.h"
#include "meter/YoReading.h"
#include "verse/Poem.h"

namespace {

std::string W(const char* utf8) { return Cp1251FromUtf8(utf8); }

CRhymeEnding Ending(const char* utf8, int monosyllablesMarked = 1) {
  return GetRhymeEnding(W(utf8), monosyllablesMarked);
}

const char* Kind(int cost) { return cost < 0 ? "none" : cost == 0 ? "exact" : "approximate"; }

// --- Pairs of line endings ----------------------------------------------------

struct CPairCase {
  const char* a;
  const char* b;
  const char* kind;  // exact, approximate, none
  const char* why;
};

TEST(Rhyme, Pairs) {
  const CPairCase cases[] = {
      // Exact: the endings sound alike from the stressed vowel on.
      {"В*ечер т*ихий н*ад рек*ою,", "Л*ес кач*ает голов*ою,", "exact", "same letters"},
      {"Над рек*ою сп*ит вод*а,", "Г*аснет в н*ебе н*ам звезд*а,", "exact", "open, the same consonant before"},
      {"Т*ам под *елью у ручь*я", "П*есню п*ела н*ам стру*я.", "exact", "open, й before я in both"},
      {"Ш*ёл по п*олю ст*арый д*ед,", "В*идит: в н*ебе бр*езжит св*ет,", "exact", "final д devoiced"},
      {"Сверк*ает в*одный пл*ёс,", "Шурш*ат в тен*и бер*ёз.", "exact", "ё as о, final з devoiced"},
      {"Я т*от, кто д*олго б*ыл", "Кто в*ас всегд*а люб*ил,", "exact", "ы as и"},
      {"Ск*ажет мудр*ец-по*эт:", "Н*е ищ*и ни в к*ом отв*ет.", "exact", "э as е"},
      {"Я в*ижу д*альние пол*я,", "И т*ихо д*ышит вс*я земл*я.", "exact", "я as а, л before both"},
      {"В тишин*е си*янье,", "И т*ихое молч*анье", "exact", "ь silent, й before е"},
      {"Л*ист над д*орогой кр*ужится,", "Бл*ещет на с*олнце л*ужица", "exact", "тс as ц, я as unstressed а"},
      {"Гл*янет в окн*о с*олнце", "Сл*ышно в ок*онце", "exact", "л of лнц silent"},
      {"Сказ*ал он ег*о", "Пр*аздник и торжеств*о", "exact", "г of -ого as в"},
      {"Сл*ышу т*ихое пт*ичье п*ение,", "И в душ*е мо*ей — вдохнов*ение.", "exact", "dactylic"},
      {"Р*ано *утром на пок*осе", "Р*ежут тр*авы *острые к*осы,", "exact", "unstressed е and ы alike"},
      {"Ст*ой, бер*ёза", "Цвет*ёт р*оза", "exact", "stressed ё and о alike"},
      // Approximate: unstressed vowels, a final й, one consonant of a cluster.
      {"Ч*ем дыш*ать мне, к*ак не в*олей,", "К*ак не в*етром ч*истым в п*оле?", "approximate", "final й"},
      {"А в*ечер с*иний т*ихо т*онет,", "И в*етры с*изые в*олны г*онят.", "approximate", "unstressed vowel"},
      {"В*етер в п*оле р*езкий,", "Гр*ом над н*ами д*ерзкий,", "approximate", "р of рзк missing"},
      {"Св*етит л*ампа т*ускло,", "Т*ихо вь*ётся р*усло,", "approximate", "к of скл missing"},
      {"Над рек*ою м*ост ст*арый,", "Над рек*ою д*ышат п*ары,", "approximate", "final й"},
      {"Т*ёмный л*ес, глух*ой и с*онный,", "Сп*ит трав*а в тен*и зел*ёной,", "approximate", "unstressed ы and о"},
      // Approximate, the kinds of later verse: a voiced against a voiceless consonant before an open ending,
      // a final consonant after the unstressed vowel, an open ending against a closed one, ё printed as е.
      {"Звуч*ит в ноч*и мольб*а,", "И т*ихнет вд*аль толп*а.", "approximate", "б against п before the vowel"},
      {"Д*ождик з*а окном пл*ачет,", "Я не жд*у уж*е уд*ачи.", "approximate", "a final т added"},
      {"Т*ам огн*ей *алых", "Св*ет больш*их вокз*алов", "approximate", "another unstressed vowel, х against ф"},
      {"Пришл*а весн*а,", "Я *это зн*ал.", "approximate", "open against closed, the same н before"},
      {"Кругл*ый г*од мы ж*дём пр*аздник,", "Н*е боим*ся м*ы к*азни.", "approximate", "a final к dropped"},
      {"В п*оле ст*арый ст*ог,", "Я в тр*аву прил*ег.", "approximate", "the е of прилёг printed without dots"},
      {"На с*ердце гв*озди,", "Пришл*и к нам г*ости.", "approximate", "a cluster voiced against voiceless"},
      {"Над рек*ою в*ыпь,", "И вод*ы з*ыбь,", "exact", "the same soft final consonant"},
      {"Вз*ял я в р*уки ст*аль,", "Я сег*одня уст*ал,", "approximate", "soft against hard final л"},
      {"На к*амне с*едый м*ох,", "Я к в*ечеру занем*ог.", "approximate", "х against к at the end"},
      {"Н*ет ни д*ома родн*ого,", "Н*и привычного сл*ова.", "exact", "г of -ого as в"},
      {"Тих*ий в*ечер, с*онный г*ород,", "Шир*окий п*орог", "approximate", "т against к at the end"},
      {"Т*ихо сп*ит ночн*ой г*ород,", "С*ыплет с н*еба сн*ег и х*олод,", "approximate", "р against л, loosely"},
      {"К*ак пр*ежде мой кр*ай", "Наст*ала пор*а", "approximate", "open against closed by й"},
      // No rhyme.
      {"Т*ихо теч*ёт вод*а,", "В н*ебе плыв*ут облак*а.", "none", "open, different consonants before"},
      {"Т*ихий л*ес", "Ж*ёлтый л*ист", "none", "stressed vowels differ"},
      {"Т*ихо в д*оме", "В*ижу д*ом", "none", "feminine against masculine"},
      {"Сп*ит земл*я,", "Кт*о-то д*ал,", "none", "open against closed, different consonants before"},
      {"Над вод*ой р*ано,", "Мн*е теп*ерь р*адо,", "none", "н against д between the vowels"},
      {"Д*ует в*етер,", "Гн*ётся в*етка,", "none", "several differences at once"},
      {"Свет*ает в п*оле,", "Пришл*и мы к с*орок,", "none", "л against р, another vowel, a final к"},
      {"Пришёл по*эт,", "Он ушёл, и в*от", "none", "a stressed э is never ё"},
      {"Кол*осится р*ожь,", "И шум*ит т*ёплый д*ождь.", "none", "т missing and soft: 4 points"},
      {"Ст*учит мо*ё с*ердце,", "Мне н*екуда д*еться,", "none", "р missing and another vowel: 3.5 points"},
      {"вода бежит", "вода бежит", "none", "no stress mark"},
  };
  for (const CPairCase& c : cases) {
    const int cost = CompareRhymes(Ending(c.a), Ending(c.b));
    EXPECT_STREQ(Kind(cost), c.kind) << c.a << " / " << c.b << " (" << c.why << ")";
    EXPECT_EQ(CompareRhymes(Ending(c.b), Ending(c.a)), cost) << c.a << " / " << c.b << ": not symmetric";
  }
}

TEST(Rhyme, WhereTheEndingStarts) {
  struct Case {
    const char* line;
    int monosyllablesMarked;
    const char* same;  // a line whose ending sounds the same
  };
  const Case cases[] = {
      // A word of one syllable left unmarked where the text marks none of them.
      {"Т*ихий в*ечер, с*онный лес,", 0, "Чуд*ес"},
      {"Уход*ит д*олгий день.", 0, "Т*ень"},
      // Marked texts are taken as marked: the unmarked last word is unstressed.
      {"В*ижу я", 1, "Н*ижу я"},
      // A particle after the last word is never stressed.
      {"Сказ*ал же", 0, "Показ*ал же"},
      // An unmarked ё after the last mark is stressed.
      {"Т*ихо вс*ё кругом моё", 1, "Сво*ё"},
  };
  for (const Case& c : cases) {
    const CRhymeEnding ending = GetRhymeEnding(W(c.line), c.monosyllablesMarked);
    ASSERT_EQ(ending.IsValid(), 1) << c.line;
    EXPECT_EQ(ending.m_sounds, Ending(c.same).m_sounds) << c.line;
  }
  EXPECT_EQ(Ending("Т*ихий в*ечер, с*онный лес,").m_sounds, Ending("С*онный лес").m_sounds);
  EXPECT_EQ(Ending("без ударения").IsValid(), 0);
  EXPECT_EQ(HasMarkedMonosyllable(W("Мой дом выс*ок")), 0);
  EXPECT_EQ(HasMarkedMonosyllable(W("М*ой д*ом")), 1);
}

// Reads one word's stressed е as ё and keeps the words it was asked about.
class CFixedYo : public CYoReading {
 public:
  CFixedYo(const char* word, int vowel) : m_word(W(word)), m_vowel(vowel) {}
  bool IsYo(std::string_view word, int vowel) const override {
    m_asked.emplace_back(word);
    return word == m_word && vowel == m_vowel;
  }
  mutable std::vector<std::string> m_asked;

 private:
  std::string m_word;
  int m_vowel;
};

TEST(Rhyme, ReadsTheYoItIsTold) {
  const CFixedYo yo("растет", 2);
  struct Case {
    const char* a;
    const char* b;
    const char* withYo;
    const char* without;
  };
  const Case cases[] = {
      // восход : раст*ет is растёт: exact once the ё is known.
      {"Вст*ал над р*екою восх*од,", "И в п*оле р*ожь раст*ет.", "exact", "approximate"},
      {"И в п*оле р*ожь раст*ет.", "Вст*ал над р*екою восх*од,", "exact", "approximate"},
      // The same е then rhymes with an е only as an е that may be ё.
      {"Г*орит над р*екой св*ет,", "И в п*оле р*ожь раст*ет.", "approximate", "exact"},
      // Capitals and a mark of the user's are read alike; other words keep their е.
      {"Вст*ал над р*екою восх*од,", "РАСТ*ЕТ", "exact", "approximate"},
      {"Г*орит над р*екой св*ет,", "Д*ал отв*ет", "exact", "exact"},
  };
  for (const Case& c : cases) {
    const CRhymeEnding a = GetRhymeEnding(W(c.a), 1, &yo);
    const CRhymeEnding b = GetRhymeEnding(W(c.b), 1, &yo);
    EXPECT_STREQ(Kind(CompareRhymes(a, b)), c.withYo) << c.a << " / " << c.b;
    EXPECT_STREQ(Kind(CompareRhymes(Ending(c.a), Ending(c.b))), c.without) << c.a << " / " << c.b;
  }
  // Only a stressed е is asked about, with the word's letters alone.
  yo.m_asked.clear();
  GetRhymeEnding(W("Вст*ал над р*екою восх*од,"), 1, &yo);
  GetRhymeEnding(W("И в п*оле р*ожь раст*ет."), 1, &yo);
  EXPECT_EQ(yo.m_asked, std::vector<std::string>{W("растет")});

  // The scheme of a whole poem reads it too.
  std::vector<int> verse;
  const std::vector<std::string> lines = {W("Вст*ал над р*екою восх*од,"), W("Вод*а беж*ит,"),
                                          W("И в п*оле р*ожь раст*ет,"), W("Лун*а гор*ит.")};
  const CLineEndings read = FindLineEndings(lines, verse, &yo);
  EXPECT_EQ(read.m_rhymeScheme, "ABAB");
  ASSERT_EQ(read.m_rhymePairs.size(), 2u);
  EXPECT_EQ(read.m_rhymePairs[0].m_cost, 0);
  EXPECT_GT(FindLineEndings(lines, verse).m_rhymePairs[0].m_cost, 0);
}

// --- Clausulae and stress profiles --------------------------------------------

TEST(Clausula, Table) {
  const struct {
    const char* scheme;
    int clausula;
    const char* name;
  } cases[] = {
      {"-/-/", 0, "м"},    {"-/-/-", 1, "ж"}, {"/--/--", 2, "д"}, {"-/---", 3, "гд"},
      {"/-----", 5, "гд"}, {"/", 0, "м"},     {"----", -1, ""},   {"", -1, ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(GetClausula(c.scheme), c.clausula) << c.scheme;
    EXPECT_EQ(GetClausulaName(GetClausula(c.scheme)), W(c.name)) << c.scheme;
  }
}

TEST(StressProfile, Table) {
  const struct {
    const char* pattern;
    std::vector<std::string> schemes;
    std::vector<int> profile;
  } cases[] = {
      {"-/|-/", {"-/-/", "-/--", "---/"}, {67, 67}},                   // 2 of 3
      {"-/|-/", {"-/-/", "---/"}, {50, 100}},                          // a half rounds up
      {"/-", {"/-", "--", "--", "--", "--", "--", "--", "--"}, {13}},  // 12.5
      {"/-", {"/-", "--", "--", "--", "--", "--", "--"}, {14}},        // 14.28
      {"-/-|-/", {"-/", "-/---"}, {100, 0}},                           // a short line misses the later stress
      {"-/|-/", {}, {0, 0}},                                           // no line at the position
      {"---", {"-/-"}, {}},                                            // no stress expected
  };
  for (const auto& c : cases) {
    std::vector<const std::string*> schemes;
    for (const std::string& s : c.schemes) {
      schemes.push_back(&s);
    }
    EXPECT_EQ(GetStressProfile(c.pattern, schemes), c.profile) << c.pattern;
  }
}

// --- Whole poems ----------------------------------------------------------------

CLineEndings PoemEndings(const char* utf8) {
  CPoem poem;
  EXPECT_FALSE(poem.ReadText(CTextLines(W(utf8))).IsRefused());
  return AnalysePoem(poem).m_endings;
}

TEST(LineEndings, SmallPoems) {
  // Iambs of two feet; the third line lacks its first stress.
  const CLineEndings iambs = PoemEndings(
      "Вод*а беж*ит,\n"
      "Лун*а гор*ит,\n"
      "Туман лежит,\n"
      "Рек*а молч*ит.\n");
  EXPECT_EQ(iambs.m_rhymeScheme, "AA-A");
  EXPECT_EQ(iambs.m_clausulae, (std::vector<int>{0, 0, -1, 0}));
  ASSERT_EQ(iambs.m_profiles.size(), 2u);
  EXPECT_EQ(iambs.m_profiles[0], (std::vector<int>{50, 50}));
  EXPECT_EQ(iambs.m_profiles[1], (std::vector<int>{100, 100}));

  // Trochees with alternate feminine and masculine endings, two stanzas.
  const CLineEndings trochees = PoemEndings(
      "В*ечер т*ихий н*ад рек*ою,\n"
      "Т*уча в*ышла из-за г*ор,\n"
      "Л*ес кач*ает голов*ою,\n"
      "Д*ышит с*ыростью уг*ор.\n"
      "\n"
      "Т*ихо в лес*у под *елями,\n"
      "Сн*ег покр*ыл все пеньк*и,\n"
      "П*ахнет смол*ой и мет*елями,\n"
      "Т*опчут тр*опку лесник*и.\n");
  EXPECT_EQ(trochees.m_rhymeScheme, "ABABCDCD");
  EXPECT_EQ(trochees.m_clausulae, (std::vector<int>{1, 0, 1, 0, 2, 0, 2, 0}));
}

TEST(LineEndings, StanzasAndReach) {
  std::vector<int> verse;
  // The same ending in two stanzas: no rhyme across the blank line.
  CLineEndings endings = FindLineEndings(
      {W("Т*ихо в д*оме"), W("Н*очь глух*а"), W(""), W("Сп*ит в сол*оме"), W("В*етер дремл*ет")}, verse);
  EXPECT_EQ(endings.m_rhymeScheme, "----");
  EXPECT_EQ(verse, (std::vector<int>{1, 1, 0, 1, 1}));

  // In a stanza of more than eight lines a line reaches three lines either way.
  std::vector<std::string> lines;
  for (const char* line : {"Т*ихо в д*оме", "Гр*устно мн*е", "Ж*ёлтый л*ист", "Р*ечка теч*ёт", "С*ад в цвет*у",
                           "Сп*ит в сол*оме", "Пт*ица в пол*ёте", "Г*ород сп*ал", "Н*ебо ч*исто"}) {
    lines.push_back(W(line));
  }
  EXPECT_EQ(FindLineEndings(lines, verse).m_rhymeScheme, "---------");
  lines.pop_back();  // eight lines: the whole stanza
  EXPECT_EQ(FindLineEndings(lines, verse).m_rhymeScheme, "A----A--");

  // A misplaced mark: the line is verse and rhymes with nothing.
  endings = FindLineEndings({W("Т*ихо в д*оме"), W("Сп*ит на с*олом*"), W("Гр*устно мн*е")}, verse);
  EXPECT_EQ(endings.m_rhymeScheme, "---");
  EXPECT_EQ(endings.m_clausulae, (std::vector<int>{1, -1, 0}));
}

TEST(LineEndings, ApproximateRhymesDoNotMergeGroups) {
  std::vector<int> verse;
  // с*онный and зел*ёной rhyme approximately, but each has an exact partner.
  EXPECT_EQ(FindLineEndings({W("Л*ес глух*ой и с*онный"), W("П*од листв*ой зел*ёной"), W("Д*ень бесс*онный"),
                             W("Над вод*ой сол*ёной")},
                            verse)
                .m_rhymeScheme,
            "ABAB");
  // Two approximate pairs.
  EXPECT_EQ(FindLineEndings({W("К*ак не в*олей"), W("Т*ихо т*онет"), W("Ч*истым в п*оле"), W("В*олны г*онят")}, verse)
                .m_rhymeScheme,
            "ABAB");
}

TEST(LineEndings, ApproximateSchemes) {
  const struct {
    std::vector<const char*> lines;
    const char* scheme;
    const char* why;
  } cases[] = {
      {{"Д*ождик з*а окн*ом пл*ачет,", "Пл*ывут над рек*ой облак*а,", "Н*е жд*ём мы сег*одня уд*ачи,",
        "Т*ёплый д*ождь у мен*я в рук*ах."},
       "ABAB",
       "a final т, and an open ending against a closed one"},
      {{"Сп*ит в тум*ане т*ихая р*оща,", "Ст*ало в*ечером вс*ё пр*още.", "Т*ихо зв*учит мо*я мольб*а,",
        "Расх*одится дом*ой толп*а."},
       "AABB",
       "another unstressed vowel, then б against п"},
      // The 1st line rhymes with each of the others, the 2nd with the 4th: the
      // two closest pairs win over the nearest lines.
      {{"Д*ождик в*ечером пл*ачет,", "Н*ет у мен*я уд*ачи,", "Д*ети во двор*е пл*ачут,", "Я прид*у с уд*ачей."},
       "ABAB",
       "the closest pairs"},
      // A loose likeness counts only where the stanza rhymes no closer.
      {{"Сп*ит ночн*ой г*ород,", "Г*аснет св*ет в окн*е,", "Пришёл к н*ам х*олод,", "Т*ихо и мн*е."},
       "-A-A",
       "an exact rhyme beside the loose one"},
      {{"Сп*ит ночн*ой г*ород,", "Г*аснет св*ет в окн*е,", "Пришёл к н*ам х*олод,", "И св*ета н*ет."},
       "ABAB",
       "no exact rhyme in the stanza"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> lines;
    for (const char* line : c.lines) {
      lines.push_back(W(line));
    }
    std::vector<int> verse;
    EXPECT_EQ(FindLineEndings(lines, verse).m_rhymeScheme, c.scheme) << c.why;
  }
}

TEST(LineEndings, LongStanzaOfApproximateCouplets) {
  // Sixteen lines without a blank line, each couplet rhyming approximately and
  // no line rhyming with its neighbours of other couplets.
  const char* const couplets[][2] = {
      {"Д*ождь за окн*ом пл*ачет,", "Н*ет у мен*я уд*ачи,"},
      {"Р*ос на к*амне м*ох,", "Д*ед к весн*е занем*ог,"},
      {"Д*олго в*етер сл*ушал", "Т*ихую д*ушу,"},
      {"Б*ыли м*ы там л*етом,", "Р*ады т*ёплому св*ету,"},
      {"Ст*ало в д*оме т*ише,", "Д*ождь стуч*ит под кр*ышей,"},
      {"Р*ечка д*олго пл*ачет,", "Жд*ём с тоб*ой уд*ачи,"},
      {"В*ырос в л*есу м*ох,", "Ст*орож н*аш занем*ог,"},
      {"Л*ес нам п*есни сл*ушал,", "Гр*ел он н*ашу д*ушу,"},
  };
  std::vector<std::string> lines;
  for (const auto& couplet : couplets) {
    lines.push_back(W(couplet[0]));
    lines.push_back(W(couplet[1]));
  }
  std::vector<int> verse;
  EXPECT_EQ(FindLineEndings(lines, verse).m_rhymeScheme, "AABBCCDDEEFFGGHH");
}

TEST(LineEndings, PairsOfAGroup) {
  std::vector<int> verse;
  // Three lines of one group, two rhyming exactly and one approximately (a
  // soft final т); the third line rhymes with none.
  const CLineEndings endings = FindLineEndings(
      {W("Б*елый сн*ег лет*ит,"), W("Т*ихо д*ом сто*ит,"), W("Ст*арый кл*ён молч*ал,"), W("В*етру б*удет гост*ить.")},
      verse);
  EXPECT_EQ(endings.m_rhymeScheme, "AA-A");
  std::vector<std::string> pairs;
  for (const CRhymePair& pair : endings.m_rhymePairs) {
    pairs.push_back(std::to_string(pair.m_first) + ":" + std::to_string(pair.m_second) +
                    (pair.m_cost == 0 ? " exact" : " approximate"));
  }
  EXPECT_EQ(pairs, (std::vector<std::string>{"0:1 exact", "0:3 approximate", "1:3 approximate"}));
}

TEST(RhymeScheme, LettersAfterZ) {
  // 60 groups of two lines each: A..Z, a..z, then A again.
  std::vector<CRhymeEnding> endings;
  std::vector<int> stanzas;
  for (int k = 0; k < 60; ++k) {
    CRhymeEnding ending;
    ending.m_sounds = "a";
    ending.m_support = static_cast<char>(33 + k);
    endings.push_back(ending);
    endings.push_back(ending);
    stanzas.push_back(k);
    stanzas.push_back(k);
  }
  const std::string scheme = FindRhymeScheme(endings, stanzas);
  ASSERT_EQ(scheme.size(), 120u);
  EXPECT_EQ(scheme.substr(0, 4), "AABB");
  EXPECT_EQ(scheme.substr(50, 4), "ZZaa");
  EXPECT_EQ(scheme.substr(102, 6), "zzAABB");
}

// --- The composed stanzas -------------------------------------------------------

struct CStanza {
  std::string scheme;
  std::string kind;
  std::vector<std::string> lines;  // cp1251
  int firstLine = 0;
};

std::vector<CStanza> ReadStanzas(const std::string& path) {
  std::ifstream in(path);
  std::vector<CStanza> stanzas;
  std::string line;
  int number = 0;
  bool open = false;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
    }
    if (line.rfind("#", 0) == 0) {
      continue;
    }
    if (line.rfind("= ", 0) == 0) {
      std::istringstream head(line.substr(2));
      CStanza stanza;
      head >> stanza.scheme >> stanza.kind;
      stanza.firstLine = number;
      stanzas.push_back(stanza);
      open = true;
      continue;
    }
    if (line.empty()) {
      open = false;
      continue;
    }
    if (open) {
      stanzas.back().lines.push_back(Cp1251FromUtf8(line));
    }
  }
  return stanzas;
}

TEST(RhymeScheme, ComposedStanzas) {
  const std::vector<CStanza> stanzas = ReadStanzas(RITMOVID_TEST_DATA "/rhyme/stanzas.txt");
  ASSERT_GE(stanzas.size(), 30u);
  std::map<std::string, std::pair<int, int>> byKind;  // matched, total
  int matched = 0;
  for (const CStanza& stanza : stanzas) {
    std::vector<int> verse;
    const std::string scheme = FindLineEndings(stanza.lines, verse).m_rhymeScheme;
    const bool same = scheme == stanza.scheme;
    matched += same ? 1 : 0;
    auto& [kindMatched, kindTotal] = byKind[stanza.kind];
    kindMatched += same ? 1 : 0;
    ++kindTotal;
    if (stanza.kind != "hard") {
      EXPECT_EQ(scheme, stanza.scheme) << "stanza at line " << stanza.firstLine;
    } else if (!same) {
      std::cout << "  outside the rules, stanza at line " << stanza.firstLine << ": " << scheme << " for "
                << stanza.scheme << "\n";
    }
  }
  std::cout << "rhyme schemes matched: " << matched << " of " << stanzas.size() << "\n";
  for (const auto& [kind, counts] : byKind) {
    std::cout << "  " << kind << ": " << counts.first << " of " << counts.second << "\n";
  }
  EXPECT_GE(matched * 10, static_cast<int>(stanzas.size()) * 9);
}

}  // namespace
