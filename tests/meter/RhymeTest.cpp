#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "meter/AnalysisDriver.h"
#include "meter/Clausula.h"
#include "meter/LineEndings.h"
#include "meter/PoemSize.h"
#include "meter/Rhyme.h"
#include "meter/StressProfile.h"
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
      {"Ст*учит мо*ё с*ердце,", "Мне н*екуда д*еться,", "approximate", "д of рдц silent, р missing"},
      {"В*етер в п*оле р*езкий,", "Гр*ом над н*ами д*ерзкий,", "approximate", "р of рзк missing"},
      {"Св*етит л*ампа т*ускло,", "Т*ихо вь*ётся р*усло,", "approximate", "к of скл missing"},
      {"Над рек*ою м*ост ст*арый,", "Над рек*ою д*ышат п*ары,", "approximate", "final й"},
      {"Кол*осится р*ожь,", "И шум*ит т*ёплый д*ождь.", "approximate", "masculine, one consonant of a cluster"},
      {"Т*ёмный л*ес, глух*ой и с*онный,", "Сп*ит трав*а в тен*и зел*ёной,", "approximate", "unstressed ы and о"},
      // No rhyme.
      {"Т*ихо теч*ёт вод*а,", "В н*ебе плыв*ут облак*а.", "none", "open, different consonants before"},
      {"Т*ихий л*ес", "Ж*ёлтый л*ист", "none", "stressed vowels differ"},
      {"Т*ихо в д*оме", "В*ижу д*ом", "none", "feminine against masculine"},
      {"Т*ихо сп*ит ночн*ой г*ород,", "С*ыплет с н*еба сн*ег и х*олод,", "none", "р and л are no cluster"},
      {"К*ак пр*ежде мой кр*ай", "Наст*ала пор*а", "none", "closed against open"},
      {"вода бежит", "вода бежит", "none", "no stress mark"},
      {"Дал*ёкий г*ород", "Шир*окий п*орог", "none", "different final consonants"},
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
  AnalysePoem(poem);
  return AnalyseEndings(poem);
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
