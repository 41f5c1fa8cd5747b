// The built-in lexicon and the placement that uses it: lookup with ё, guesses
// on forms held out of the lexicon, the metre choosing among uncertain
// stresses, the order of the sources, and the questions.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "MobileStressReference.h"
#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/LineSource.h"
#include "common/Settings.h"
#include "common/StopAsking.h"
#include "common/TextFile.h"
#include "meter/AnalysisDriver.h"
#include "meter/PoemSize.h"
#include "stress/Lexicon.h"
#include "stress/LexiconYoReading.h"
#include "stress/ParadigmRules.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"
#include "support/PlacementRun.h"
#include "support/ScriptedAsker.h"
#include "verse/Poem.h"

extern const char g_LexiconBytes[];
extern const std::size_t g_LexiconBytes_size;

namespace {

std::string W(const char* utf8) { return Cp1251FromUtf8(utf8); }

const CStressOptions kNoQuestions{false, true};

class LexiconTest : public ::testing::Test {
 protected:
  CPlacementRun m_run;
  void SetUp() override {
    m_run.m_dictionary.Clear();
    m_run.m_dictionary.m_path.clear();
    m_run.m_questions.stopped = false;
    g_Settings.m_askStresses = 1;
  }
  void TearDown() override { m_run.m_dictionary.Clear(); }

  std::string Place(const std::string& utf8, const CStressOptions& options = kNoQuestions) {
    const std::vector<std::string> lines = m_run.PlaceText(CTextLines(Cp1251FromUtf8(utf8)), options);
    std::string text;
    for (std::size_t i = 0; i < lines.size(); ++i) {
      text += (i > 0 ? "\n" : "") + Utf8FromCp1251(lines[i]);
    }
    return text;
  }
};

// The syllables marked in each word of two or more vowels.
std::vector<std::string> MarkedWords(const std::string& cp1251) {
  std::vector<std::string> words;
  std::string word;
  const auto flush = [&] {
    int position = 0;
    if (CountVowels(RemoveMarks(word), position) >= 2) {
      words.push_back(StringToLower(word));
    }
    word.clear();
  };
  for (const char c : cp1251) {
    if (IsLetter(c, 1, 1) != 0) {
      word += c;
    } else {
      flush();
    }
  }
  flush();
  return words;
}

// Foot and number of feet of each stanza position.
std::vector<std::pair<int, int>> Metre(const std::string& cp1251) {
  CPoem poem;
  if (poem.ReadText(CTextLines(cp1251)).IsRefused()) {
    return {};
  }
  std::vector<std::pair<int, int>> metre;
  for (const CObjSizeCounter& position : AnalysePoem(poem).m_stanzaSizes) {
    metre.emplace_back(position.m_foot, position.m_stresses);
  }
  return metre;
}

}  // namespace

TEST_F(LexiconTest, LooksUpFormsAndReadsEAsYo) {
  const CLexicon& lexicon = CLexicon::Get();
  EXPECT_GT(lexicon.GetSize(), 170000U);
  const CLexicon::CAnswer known = lexicon.Lookup(W("абажура"));
  EXPECT_EQ(known.kind, CLexicon::CAnswer::kKnown);
  EXPECT_EQ(known.stresses, std::vector<int>{3});
  const CLexicon::CAnswer yo = lexicon.Lookup(W("живет"));
  EXPECT_EQ(yo.kind, CLexicon::CAnswer::kYo);
  EXPECT_EQ(yo.stresses, std::vector<int>{2});
  EXPECT_EQ(lexicon.Lookup(W("кракозябра")).kind, CLexicon::CAnswer::kUnknown);
  EXPECT_EQ(Place("живет"), "жив*ет");
}

TEST_F(LexiconTest, GuessesHeldOutForms) {
  const CLexicon lexicon(std::string_view(g_LexiconBytes, g_LexiconBytes_size), 10);
  // Index 1: guesses whose forms all but agree (90% or more); 0: the rest.
  int tried[2] = {};
  int right[2] = {};
  for (const auto& [word, stresses] : lexicon.GetHeldOut()) {
    int position = 0;
    if (stresses.size() != 1 || stresses[0] < 1 || CountVowels(word, position) < 2) {
      continue;
    }
    const CLexicon::CAnswer guess = lexicon.Guess(word);
    const int k = guess.agreement >= 90 ? 1 : 0;
    ++tried[k];
    right[k] += !guess.stresses.empty() && guess.stresses[0] == stresses[0] ? 1 : 0;
  }
  const int all = tried[0] + tried[1];
  const double share = static_cast<double>(right[0] + right[1]) / all;
  std::printf("guesses on %d held-out forms: %.1f%% right; %d with 90%% of their forms agreeing: %.1f%%\n", all,
              100.0 * share, tried[1], 100.0 * right[1] / std::max(tried[1], 1));
  EXPECT_GT(all, 15000);
  EXPECT_GE(share, 0.88);
  // The agreement tells how sure a guess is.
  ASSERT_GT(tried[0], 0);
  ASSERT_GT(tried[1], 0);
  EXPECT_GT(static_cast<double>(right[1]) / tried[1], static_cast<double>(right[0]) / tried[0]);
}

TEST_F(LexiconTest, SuffixesFixTheStressOfUnknownWords) {
  const CLexicon& lexicon = CLexicon::Get();
  struct CCase {
    const char* word;
    CLexicon::CAnswer::EKind kind;
    int stress;  // 0: any guess
  };
  const CCase cases[] = {
      {"звездировать", CLexicon::CAnswer::kKnown, 2},  // -ировать: on its и
      {"лунировали", CLexicon::CAnswer::kKnown, 2},    //
      {"звездитель", CLexicon::CAnswer::kKnown, 2},    // -тель: on the vowel before it
      {"лунительному", CLexicon::CAnswer::kKnown, 2},  // -тельный
      {"перелунение", CLexicon::CAnswer::kKnown, 4},   // -ние: on the vowel before н
      {"облачаньями", CLexicon::CAnswer::kKnown, 3},   // -нье with its ending
      {"перелунени", CLexicon::CAnswer::kGuessed, 0},  // no noun ending after -ени
  };
  for (const CCase& c : cases) {
    ASSERT_EQ(lexicon.Lookup(W(c.word)).kind, CLexicon::CAnswer::kUnknown) << c.word;
    const CLexicon::CAnswer answer = lexicon.Guess(W(c.word));
    EXPECT_EQ(answer.kind, c.kind) << c.word;
    if (c.stress > 0) {
      EXPECT_EQ(answer.stresses, std::vector<int>{c.stress}) << c.word;
    }
  }
  // Sure as the lexicon: the metre does not move it.
  EXPECT_EQ(Place("Перелунение настало"), "Перелун*ение наст*ало");
}

TEST_F(LexiconTest, TheMetreSettlesAHomographAndKeepsACertainShift) {
  // The lexicon gives гл*аза; the iambs need глаз*а. в*етер keeps its stress
  // on the weak first syllable, and над stays without one.
  EXPECT_EQ(Place("Глаза твои полны огня,\nИ ночь над городом светла,\nТы снова смотришь на меня,\n"
                  "Ветер над городом прошёл."),
            "Глаз*а тво*и полн*ы огн*я,\nИ н*очь над г*ородом светл*а,\nТы сн*ова см*отришь на мен*я,\n"
            "В*етер над г*ородом прош*ёл.");
}

TEST_F(LexiconTest, FunctionWordsAndTheLetterYaFollowTheMetre) {
  // Trochees: тебе falls on a weak place and stays bare, если and я stand on
  // strong places and take their stress; что on a weak place stays bare.
  EXPECT_EQ(Place("Тебе снится тихий сад,\nЯ гляжу в закатный свет,\nЕсли ветер по трубе\nПропоёт, что лета нет."),
            "Тебе сн*ится т*ихий с*ад,\n*Я гляж*у в зак*атный св*ет,\n*Если в*етер по труб*е\n"
            "Пропо*ёт, что л*ета н*ет.");
}

TEST_F(LexiconTest, PrepositionsOfTwoSyllablesAndOrTakeNoStress) {
  // или and обо stand on strong places of the iamb and still lean on the next word.
  EXPECT_EQ(Place("Не знаю, день там или ночь,\nТы вспомнишь обо мне тогда,\nИ ветер по реке идёт,\n"
                  "И тихо светится вода."),
            "Не зн*аю, д*ень там или н*очь,\nТы всп*омнишь обо мн*е тогд*а,\nИ в*етер по рек*е ид*ёт,\n"
            "И т*ихо св*етится вод*а.");
  // The user's own mark stays.
  EXPECT_EQ(Place("*или"), "*или");
}

TEST_F(LexiconTest, TheAnacrusisOfAnAnapestStaysBare) {
  // Ходят opens an anapest on its weak first syllable: no ictus, no mark (in
  // doubt against the lexicon); a word stressed on the ictus keeps its mark.
  EXPECT_EQ(Place("Ходят тени по тихому саду,\nИ луна над рекою встаёт,\nЯ тебя у калитки не жду,\n"
                  "Только ветер мне песню поёт."),
            "Ходят т*ени по т*ихому с*аду,\nИ лун*а над рек*ою вста*ёт,\nЯ теб*я у кал*итки не жд*у,\n"
            "Только в*етер мне п*есню по*ёт.");
  // In an iamb the first syllable is no anacrusis of two: the mark stays.
  EXPECT_EQ(Place("Ходил я тихо по лесам,\nИ ветер пел в ночной тиши,\nИ сны летели к небесам,\n"
                  "И не было вокруг души."),
            "Ход*ил я т*ихо по лес*ам,\nИ в*етер п*ел в ночн*ой тиш*и,\nИ сн*ы лет*ели к небес*ам,\n"
            "И н*е было вокр*уг душ*и.");
}

TEST_F(LexiconTest, AMobileParadigmLeavesTheStressToTheMetre) {
  // The lexicon gives губ*ы (губа, губам); a paradigm that moves its stress
  // lets the trochee put it on the stem.
  EXPECT_EQ(Place("Губы шепчут имя снова,\nТихо падает листва,\nЖдёт душа простого слова,\nНочью светится трава."),
            "Г*убы ш*епчут *имя сн*ова,\nТ*ихо п*адает листв*а,\nЖд*ёт душ*а прост*ого сл*ова,\n"
            "Н*очью св*етится трав*а.");
}

TEST_F(LexiconTest, AVerbOfAStressedInfinitiveLeavesItsPresentToTheMetre) {
  // манить: м*анит or ман*ит; the trochee takes the stem.
  EXPECT_EQ(Place("Манит в поле тихий ветер,\nСпит за речкой старый дом."),
            "М*анит в п*оле т*ихий в*етер,\nСп*ит за р*ечкой ст*арый д*ом.");
}

TEST_F(LexiconTest, APrepositionPutsTheStressOnTheEndingOfPlace) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"в ночи", "в ноч*и"},
      {"ночи", "н*очи"},
      {"в краю", "в кра*ю"},
      {"краю", "кр*аю"},
  };
  for (const auto& [text, want] : cases) {
    EXPECT_EQ(Place(text), want) << text;
  }
}

TEST_F(LexiconTest, ThePrepositionTakesTheStressWhereTheMetreAsks) {
  // Iambs: where the preposition stands on a strong place and the noun's own
  // stress on a weak one, the stress moves onto the preposition and the noun
  // stays bare; elsewhere the noun keeps it. The lines after make the metre clear.
  const char* const next = "\nИ день над нами догорал,\nИ ветер травы колыхал,\nИ свет в окне моём дрожал.";
  struct CCase {
    const char* line;
    const char* want;
  };
  const CCase cases[] = {
      {"Пошли мы за руку гулять,", "Пошл*и мы з*а руку гул*ять,"},
      {"Ушёл он из дому с утра,", "Уш*ёл он *из дому с утр*а,"},
      {"Он взял меня за руку смело,", "Он вз*ял мен*я за р*уку см*ело,"},
      {"Бежали мы по полю вдаль,", "Беж*али м*ы по п*олю вд*аль,"},
      // No such phrase: the preposition stays bare.
      {"Пошли мы за рекой гулять,", "Пошл*и мы за рек*ой гул*ять,"},
      // The user's mark stands.
      {"Пошли мы за р*уку гулять,", "Пошл*и мы за р*уку гул*ять,"},
  };
  for (const CCase& c : cases) {
    const std::string placed = Place(std::string(c.line) + next);
    EXPECT_EQ(placed.substr(0, placed.find('\n')), c.want) << c.line;
  }
}

TEST_F(LexiconTest, FormsOfTwoNormsAreLeftToTheMetre) {
  // The lines after make the metre clear.
  const char* const next = "\nИ день над нами догорал,\nИ ветер травы колыхал,\nИ свет в окне моём дрожал.";
  struct CCase {
    const char* line;
    const char* want;
  };
  const CCase cases[] = {
      // The lexicon's сорвалс*я yields to the metre's сорв*ался.
      {"Он вдруг сорвался и ушёл,", "Он вдр*уг сорв*ался и уш*ёл,"},
      {"Она прервалась на словах,", "Он*а прерв*алась на слов*ах,"},
      // A short adjective: the lexicon's мол*од yields to the iamb.
      {"Он был когда-то молод, смел,", "Он б*ыл когд*а-то м*олод, см*ел,"},
      // A past whose stress moves onto the prefix: нач*ал or н*ачал by the line.
      {"Он начал петь, и лес затих,", "Он н*ачал п*еть, и л*ес зат*их,"},
      {"Он всё начал опять с нуля,", "Он вс*ё нач*ал оп*ять с нул*я,"},
      // A word the lexicon lacks: its -ся takes no stress even where the metre
      // has one.
      {"Вдали лес кракозябрится", "Вдал*и лес кракоз*ябрится"},
  };
  for (const CCase& c : cases) {
    const std::string placed = Place(std::string(c.line) + next);
    EXPECT_EQ(placed.substr(0, placed.find('\n')), c.want) << c.line;
  }
}

TEST_F(LexiconTest, ReadsAStressedEAsYoWhereTheLexiconKnowsIt) {
  const CLexiconYoReading yo(CLexicon::Get());
  struct CCase {
    const char* word;
    int vowel;
    bool yo;
  };
  const CCase cases[] = {
      {"живет", 2, true},    // the lexicon's ё-form
      {"растет", 2, true},   // a stressed ending of the first conjugation: растут
      {"несешь", 2, true},   //
      {"несем", 2, true},    //
      {"растет", 1, false},  // not the stressed vowel
      {"поэт", 2, false},    // no verb
      {"совет", 2, false},   //
      {"любит", 1, false},   // second conjugation
      {"лес", 1, false},     //
  };
  for (const CCase& c : cases) {
    EXPECT_EQ(yo.IsYo(W(c.word), c.vowel), c.yo) << c.word;
  }
}

TEST_F(LexiconTest, ACompoundStressesItsSecondPartNotTheYoOfItsFirst) {
  EXPECT_EQ(
      Place("Трёхэтажный дом стоит,\nНад рекою тучи спят,\nИ листва в саду кружится,\nИ горит в окне закат."),
      "Трёхэт*ажный д*ом сто*ит,\nНад рек*ою т*учи сп*ят,\nИ листв*а в сад*у круж*ится,\nИ гор*ит в окн*е зак*ат.");
  EXPECT_EQ(Place("четырёхлетний"), "четырёхл*етний");
  EXPECT_EQ(Place("чёрно-белые"), "чёрно-б*елые");
  EXPECT_EQ(Place("всё-таки"), "вс*ё-таки");
  // Without the lexicon ё is always stressed.
  EXPECT_EQ(Place("трёхэтажный", CStressOptions{false, false}), "тр*ёхэтажный");
}

TEST_F(LexiconTest, SomeEndingsNeverTakeTheStress) {
  const std::pair<const char*, int> cases[] = {
      // A word of no more syllables than its tail keeps them all.
      {"кравуровый", 1}, {"синий", 1},  {"бабушка", 2}, {"маленький", 2}, {"радостью", 2},
      {"мудрости", 2},   {"злость", 0}, {"кий", 0},     {"молодой", 0},   {"ечка", 0},
  };
  for (const auto& [word, tail] : cases) {
    EXPECT_EQ(UnstressedTail(W(word)), tail) << word;
  }
}

TEST_F(LexiconTest, TheMetreStressesAWordTheLexiconLacks) {
  // Alone, кракозябра takes its guess; in iambs its last syllable carries the
  // rhyme with утра.
  EXPECT_EQ(Place("кракозябра"), "кракоз*ябра");
  EXPECT_EQ(Place("В лесу живёт кракозябра,\nОна не любит слов пустых,\nИ бродит в поле до утра\n"
                  "Среди деревьев молодых."),
            "В лес*у жив*ёт кракозябр*а,\nОн*а не л*юбит сл*ов пуст*ых,\nИ бр*одит в п*оле до утр*а\n"
            "Сред*и дер*евьев молод*ых.");
}

TEST_F(LexiconTest, UserMarksAndTheDictionaryWinOverTheLexicon) {
  m_run.m_dictionary.AddWord(W("м*олоко"), m_run.Questions(CStressOptions{}));
  EXPECT_EQ(Place("молоко и вод*е"), "м*олоко и вод*е");
  // A mark that repeats the lexicon is not learnt; one that differs is.
  m_run.m_dictionary.Clear();
  EXPECT_EQ(Place("вод*а м*олоко"), "вод*а м*олоко");
  ASSERT_EQ(m_run.m_dictionary.GetEntries().size(), 1U);
  EXPECT_EQ(m_run.m_dictionary.GetEntries()[0].m_marked, W("м*олоко"));
}

TEST_F(LexiconTest, AsksOnlyAboutUncertainWordsWithTheGuessChosen) {
  CScriptedAsker asker(m_run.m_questions);
  const CStressOptions ask{true, true};
  // An ordinary poem of sixteen lines, marks removed.
  std::string poem;
  for (const char* name : {"iamb.txt", "trochee.txt"}) {
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(std::filesystem::path(RITMOVID_TEST_DATA) / "verse" / name, bytes));
    poem += Utf8FromCp1251(RemoveMarks(Cp1251FromUtf8(bytes)));
  }
  Place(poem, ask);
  std::printf("questions for 16 ordinary lines: %d\n", asker.Count("letter"));
  EXPECT_LE(asker.Count("letter"), 3);

  // A word the lexicon lacks, alone: asked, with the guess offered.
  asker.m_asked.clear();
  asker.m_presets.clear();
  asker.m_letters = {0};
  const std::string placed = Place("кракозябра", ask);
  ASSERT_EQ(asker.m_asked, std::vector<std::string>{"letter " + W("кракозябра")});
  ASSERT_EQ(asker.m_presets.size(), 1U);
  EXPECT_GT(asker.m_presets[0], 0);
  // Confirmed without a choice: the guess stays.
  EXPECT_EQ(RemoveMarks(placed), "кракозябра");
  EXPECT_EQ(Cp1251FromUtf8(placed).find('*'), static_cast<std::size_t>(asker.m_presets[0] - 1));
}

TEST_F(LexiconTest, ComposedPoemsKeepTheirWordsAndMetres) {
  int words = 0;
  int rightWords = 0;
  int positions = 0;
  int rightPositions = 0;
  for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(RITMOVID_TEST_DATA) / "verse")) {
    std::string bytes;
    ASSERT_TRUE(ReadWholeFile(entry.path(), bytes));
    const std::string truth = Cp1251FromUtf8(bytes);
    m_run.m_dictionary.Clear();
    const std::vector<std::string> lines = m_run.PlaceText(CTextLines(RemoveMarks(truth)), kNoQuestions);
    std::string placed;
    for (const std::string& line : lines) {
      placed += line + "\r\n";
    }
    const std::vector<std::string> want = MarkedWords(truth);
    const std::vector<std::string> got = MarkedWords(placed);
    ASSERT_EQ(want.size(), got.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
      ++words;
      rightWords += want[i] == got[i] ? 1 : 0;
    }
    const auto wantMetre = Metre(truth);
    const auto gotMetre = Metre(placed);
    for (std::size_t j = 0; j < wantMetre.size(); ++j) {
      ++positions;
      rightPositions += j < gotMetre.size() && gotMetre[j] == wantMetre[j] ? 1 : 0;
    }
  }
  std::printf("composed poems: %d of %d words, %d of %d stanza positions\n", rightWords, words, rightPositions,
              positions);
  EXPECT_GE(rightWords * 100, words * 95);
  EXPECT_GE(rightPositions * 100, positions * 90);
}

TEST_F(LexiconTest, RandomTextsChangeOnlyInTheirMarks) {
  const std::vector<std::string> pieces = {
      W("а"), W("о"), W("ё"), W("Ё"), W("к"), W("р"),    W("т"),     W("и"),     W("я"),          W("ы"), W("ь"),
      "-",    "*",    " ",    ",",    "x",    W("мама"), W("глаза"), W("стоят"), W("кракозябра"), W("и"), W("не")};
  std::mt19937 random(7);
  CScriptedAsker asker(m_run.m_questions);
  for (int round = 0; round < 300; ++round) {
    std::vector<std::string> lines;
    const int count = 1 + static_cast<int>(random() % 8);
    for (int l = 0; l < count; ++l) {
      std::string line;
      const int length = 1 + static_cast<int>(random() % 40);
      for (int j = 0; j < length; ++j) {
        line += pieces[random() % pieces.size()];
      }
      lines.push_back(line);
    }
    asker.m_letters = {static_cast<int>(random() % 5) - 1, 3, 0};
    const CStressOptions options{round % 2 == 0, true};
    std::vector<std::vector<std::string>> guessed;
    std::string text;
    for (std::size_t l = 0; l < lines.size(); ++l) {
      text += (l > 0 ? "\n" : "") + lines[l];
    }
    const std::vector<std::string> placed = m_run.PlaceText(CTextLines(text), options, &guessed);
    ASSERT_EQ(placed.size(), lines.size());
    ASSERT_EQ(guessed.size(), lines.size());
    for (std::size_t l = 0; l < lines.size(); ++l) {
      // Marks change; so does the rest of a word only by losing marks.
      EXPECT_EQ(RemoveMarks(placed[l]), RemoveMarks(lines[l])) << Utf8FromCp1251(lines[l]);
    }
    m_run.m_questions.stopped = false;
    m_run.m_dictionary.Clear();
  }
}

TEST_F(LexiconTest, TheWalkOverAStemsFormsEqualsALookupPerEnding) {
  // Every sixth form of the lexicon, and each with the ending cut off or
  // changed, so that stems of every length and forms not listed occur.
  const CLexicon sample(std::string_view(g_LexiconBytes, g_LexiconBytes_size), 6);
  const CLexicon& lexicon = CLexicon::Get();
  std::vector<std::string> words;
  for (const auto& [word, stresses] : sample.GetHeldOut()) {
    words.push_back(word);
    if (word.size() > 3) {
      words.push_back(word.substr(0, word.size() - 1));
      words.push_back(word.substr(0, word.size() - 2) + W("ами"));
    }
  }
  int differences = 0;
  int added = 0;
  for (const std::string& word : words) {
    int position = 0;
    const int vowels = CountVowels(word, position);
    if (vowels < 2) {
      continue;
    }
    for (const int first : {1, vowels}) {
      std::vector<int> expected{first};
      std::vector<int> found{first};
      ReferenceMobileStress(lexicon, word, vowels, expected);
      AddMobileStress(lexicon, word, vowels, found);
      added += found.size() > 1 ? 1 : 0;
      if (found != expected && ++differences <= 5) {
        ADD_FAILURE() << Utf8FromCp1251(word) << " from " << first << ": " << testing::PrintToString(found)
                      << ", a lookup per ending " << testing::PrintToString(expected);
      }
    }
  }
  EXPECT_GT(words.size(), 50000U);
  EXPECT_GT(added, 5000);
}

TEST_F(LexiconTest, TheBuiltInImageCarriesTheAnswersOfTheParadigmRules) {
  // The programs read each form's paradigm stresses from their image and
  // search it through its index of first bytes; a lexicon made from the file
  // at run time (as the page's is) applies the rules on each lookup and
  // searches all of it. Every third form, each with its ending cut off or
  // changed, and words at the edges of the index.
  const std::string_view file(g_LexiconBytes, g_LexiconBytes_size);
  const CLexicon decoded(file);
  const CLexicon sample(file, 3);
  const CLexicon& built = CLexicon::Get();
  std::vector<std::string> words = {
      "", W("а"), W("я"), W("ё"), W("яя"), "\xFF\xFF\xFF", "-", "a", std::string(1, '\0')};
  for (const auto& [word, stresses] : sample.GetHeldOut()) {
    words.push_back(word);
    if (word.size() > 3) {
      words.push_back(word.substr(0, word.size() - 1));
      words.push_back(word.substr(0, word.size() - 2) + W("ой"));
      words.push_back(word.substr(1));
    }
  }
  int differences = 0;
  int ruled = 0;
  for (const std::string& word : words) {
    const CLexicon::CAnswer expected = decoded.Lookup(word);
    const CLexicon::CAnswer found = built.Lookup(word);
    ruled += found.stresses.size() > found.listed ? 1 : 0;
    if ((found.kind != expected.kind || found.stresses != expected.stresses || found.listed != expected.listed ||
         built.Lists(word) != decoded.Lists(word) || built.Guess(word).stresses != decoded.Guess(word).stresses) &&
        ++differences <= 5) {
      ADD_FAILURE() << Utf8FromCp1251(word) << ": " << testing::PrintToString(found.stresses) << ", the rules "
                    << testing::PrintToString(expected.stresses);
    }
  }
  EXPECT_GT(words.size(), 100000U);
  EXPECT_GT(ruled, 5000);
}
