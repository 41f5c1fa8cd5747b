// Which words the placement with the lexicon is in doubt about, and why; and
// the lexicon stress that a clear metre corrects. Lines composed for the tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "common/StressDoubt.h"
#include "stress/Lexicon.h"
#include "stress/PlacementContext.h"
#include "stress/StressDatabase.h"
#include "stress/StressPlacement.h"

namespace {

// One word in doubt: as placed (UTF-8), and why.
using CDoubtful = std::pair<std::string, std::string>;

struct CPlaced {
  std::string text;                 // the placed lines, UTF-8, one "\n" between them
  std::vector<CDoubtful> doubtful;  // in text order
};

CPlaced Place(const std::string& utf8) {
  CStressDatabase dictionary;
  CPlacementContext context{dictionary, CLexicon::Get(), CStressOptions{false, true}, {}};
  std::vector<std::vector<std::string>> guessed;
  std::vector<std::vector<EStressDoubt>> doubts;
  const std::vector<std::string> lines =
      PlaceStressesInText(CTextLines(Cp1251FromUtf8(utf8)), context, &guessed, &doubts);
  CPlaced placed;
  EXPECT_EQ(guessed.size(), lines.size());
  EXPECT_EQ(doubts.size(), lines.size());
  for (std::size_t i = 0; i < lines.size(); ++i) {
    placed.text += (i > 0 ? "\n" : "") + Utf8FromCp1251(lines[i]);
    EXPECT_EQ(guessed[i].size(), doubts[i].size()) << "line " << i;
    for (std::size_t k = 0; k < guessed[i].size() && k < doubts[i].size(); ++k) {
      placed.doubtful.emplace_back(Utf8FromCp1251(guessed[i][k]), StressDoubtName(doubts[i][k]));
    }
  }
  return placed;
}

}  // namespace

TEST(StressDoubt, EachKindOfDoubtAndNoneWhereTheLexiconAndTheMetreAgree) {
  struct CCase {
    const char* name;
    const char* text;
    const char* placed;
    std::vector<CDoubtful> doubtful;
  };
  const CCase cases[] = {
      {"lexicon and metre agree: nothing in doubt, a homograph that the iamb settles included",
       "Глаза твои полны огня,\nТы снова смотришь на меня,\nИ тихо музыка плыла,\nИ ночь над речкою светла.",
       "Глаз*а тво*и полн*ы огн*я,\nТы сн*ова см*отришь на мен*я,\nИ т*ихо м*узыка плыл*а,\n"
       "И н*очь над р*ечкою светл*а.",
       {}},
      {"a made-up word whose guess the iamb contradicts",
       "Глаза твои полны огня,\nТы снова смотришь на меня,\nИ тихо музыка плыла,\nШмыгарка в поле не пришла.",
       "Глаз*а тво*и полн*ы огн*я,\nТы сн*ова см*отришь на мен*я,\nИ т*ихо м*узыка плыл*а,\n"
       "Шмыг*арка в п*оле не пришл*а.",
       {{"Шмыг*арка", "unknown"}}},
      {"a made-up word whose guess its ending's forms do not agree on, on one of two strong places",
       "Там пурмяка в ночи поёт,\nИ тихо светится вода,\nИ ветер по реке идёт,\nИ спят над берегом сады.",
       "Там пурмяк*а в ноч*и по*ёт,\nИ т*ихо св*етится вод*а,\nИ в*етер по рек*е ид*ёт,\n"
       "И сп*ят над б*ерегом сад*ы.",
       {{"пурмяк*а", "unknown"}, {"б*ерегом", "homograph"}}},
      // The lexicon lists о*блака; облак*а is its paradigm's, taken for the rhyme.
      {"a stress of a long word that only its paradigm gives",
       "Плывут по небу облака,\nИ тихо светится вода,\nИ ветер по реке идёт,\nИ свет в окне моём дрожит.",
       "Плыв*ут по н*ебу облак*а,\nИ т*ихо св*етится вод*а,\nИ в*етер по рек*е ид*ёт,\n"
       "И св*ет в окн*е мо*ём дрож*ит.",
       {{"облак*а", "homograph"}}},
      // или and обо stand on strong places bare.
      {"a preposition or conjunction left bare where the metre has a stress",
       "Не знаю, день там или ночь,\nТы вспомнишь обо мне тогда,\nИ ветер по реке идёт,\nИ тихо светится вода.",
       "Не зн*аю, д*ень там или н*очь,\nТы всп*омнишь обо мн*е тогд*а,\nИ в*етер по рек*е ид*ёт,\n"
       "И т*ихо св*етится вод*а.",
       {{"или", "against the metre"}, {"обо", "against the metre"}}},
      {"a pronoun left bare on a weak place of the trochee",
       "Тебе снится тихий сад,\nЯ гляжу в закатный свет,\nЕсли ветер по трубе\nПропоёт, что лета нет.",
       "Тебе сн*ится т*ихий с*ад,\n*Я гляж*у в зак*атный св*ет,\n*Если в*етер по труб*е\n"
       "Пропо*ёт, что л*ета н*ет.",
       {{"Тебе", "against the metre"}}},
      {"a homograph with nothing to separate its stresses", "Стоит", "Сто*ит", {{"Сто*ит", "homograph"}}},
      {"a word the lexicon lacks, with no metre", "Шмыгарка", "Шм*ыгарка", {{"Шм*ыгарка", "unknown"}}},
  };
  for (const CCase& c : cases) {
    const CPlaced placed = Place(c.text);
    EXPECT_EQ(placed.text, c.placed) << c.name;
    EXPECT_EQ(placed.doubtful, c.doubtful) << c.name;
  }
}

TEST(StressDoubt, AClearMetreCorrectsTheLexiconAndKeepsTheInversion) {
  struct CCase {
    const char* name;
    const char* text;
    const char* placed;
    std::vector<CDoubtful> doubtful;
  };
  const CCase cases[] = {
      // The lexicon has торж*ествуя; the rest of the line keeps the iamb.
      {"moved onto the strong place, the nearer of two as the forms of its stem are stressed",
       "Над миром, торжествуя, встал\nРассвет, и мальчик у окна\nСмотрел, как девочка в саду\n"
       "Собаку кормит с рук зерном.",
       "Над м*иром, торжеств*уя, вст*ал\nРассв*ет, и м*альчик у окн*а\nСмотр*ел, как д*евочка в сад*у\n"
       "Соб*аку к*ормит с р*ук зерн*ом.",
       {{"торжеств*уя", "against the metre"}}},
      // On the first foot: the lexicon's п*устынный is carried by none of
      // its other forms, so no inversion but an error.
      {"moved on the first foot where the word's other forms take the metre's stress",
       "Пустынный берег у реки,\nИ тихо светится вода,\nИ ветер по реке идёт,\nИ нет печали никогда.",
       "Пуст*ынный б*ерег у рек*и,\nИ т*ихо св*етится вод*а,\nИ в*етер по рек*е ид*ёт,\n"
       "И н*ет печ*али никогд*а.",
       {{"Пуст*ынный", "against the metre"}}},
      {"the lexicon's stress on the anacrusis of an anapest left bare, in doubt",
       "Ходят тени по тихому саду,\nИ луна над рекою встаёт,\nЯ тебя у калитки не жду,\n"
       "Только ветер мне песню поёт.",
       "Ходят т*ени по т*ихому с*аду,\nИ лун*а над рек*ою вста*ёт,\nЯ теб*я у кал*итки не жд*у,\n"
       "Только в*етер мне п*есню по*ёт.",
       {{"Ходят", "against the metre"}, {"Только", "against the metre"}}},
      // The same in a trochee whose stanza keeps it.
      {"moved in a trochee that the other words keep",
       "Ветер, торжествуя, мчится,\nНад рекою тучи спят,\nИ листва в саду кружится,\nИ горит в окне закат.",
       "В*етер, торжеств*уя, мч*ится,\nНад рек*ою т*учи сп*ят,\nИ листв*а в сад*у круж*ится,\n"
       "И гор*ит в окн*е зак*ат.",
       {{"торжеств*уя", "against the metre"}}},
      // в*етер on the first foot of the iamb is the poets' inversion.
      {"the first foot keeps its shift, in doubt",
       "Ветер над полем пролетел,\nИ ночь над речкою светла,\nТы снова смотришь на меня,\n"
       "И тихо музыка плыла.",
       "В*етер над п*олем пролет*ел,\nИ н*очь над р*ечкою светл*а,\nТы сн*ова см*отришь на мен*я,\n"
       "И т*ихо м*узыка плыл*а.",
       {{"В*етер", "against the metre"}}},
  };
  for (const CCase& c : cases) {
    const CPlaced placed = Place(c.text);
    EXPECT_EQ(placed.text, c.placed) << c.name;
    EXPECT_EQ(placed.doubtful, c.doubtful) << c.name;
  }
}

TEST(StressDoubt, AnUnclearMetreMovesNoLexiconStress) {
  // Lines of no clear foot (a trochee that a third of the certain stresses
  // stray from): вода and горой keep the stress the lexicon lists,
  // not the stem's stress that other forms of their paradigms take (в*оду,
  // г*оры), and stay in doubt.
  const CPlaced placed = Place(
      "Там, где вода под горой темнеет,\nстарый мельник сидит у плотины,\nветер с поля несёт запах тины,\n"
      "и никто о нём не жалеет.");
  EXPECT_EQ(placed.text.substr(0, placed.text.find('\n')), "Т*ам, где вод*а под гор*ой темн*еет,");
  // Nor does the trochee move сид*ит, жал*еет.
  EXPECT_NE(placed.text.find("сид*ит"), std::string::npos);
  EXPECT_NE(placed.text.find("жал*еет"), std::string::npos);
  ASSERT_GE(placed.doubtful.size(), 2U);
  EXPECT_EQ(placed.doubtful[0], CDoubtful("вод*а", "homograph"));
  EXPECT_EQ(placed.doubtful[1], CDoubtful("гор*ой", "homograph"));
}

TEST(StressDoubt, AStanzaPlaceThatLeavesThePoemsFootMovesNoHomograph) {
  // The odd lines lean to a trochee, the even ones keep the poem's iamb: the
  // first line's шумит and глухом keep the stress the lexicon lists, not the
  // stem's stress that their paradigms give other forms (ш*умит, гл*ухом).
  const CPlaced placed = Place(
      "Балалайка шумит в лесу глухом,\nЯ жду весну, и мой сосед\nЁлка спит под белым льдом,\n"
      "В окне горит огонь с ручьём.");
  EXPECT_EQ(placed.text.substr(0, placed.text.find('\n')), "Балал*айка шум*ит в лес*у глух*ом,");
}

TEST(StressDoubt, WithoutTheLexiconNothingIsInDoubt) {
  CStressDatabase dictionary;
  CPlacementContext context{dictionary, CLexicon::Get(), CStressOptions{false, false}, {}};
  std::vector<std::vector<std::string>> guessed;
  std::vector<std::vector<EStressDoubt>> doubts;
  PlaceStressesInText(CTextLines(Cp1251FromUtf8("Замок\nШмыгарка")), context, &guessed, &doubts);
  EXPECT_EQ(guessed, std::vector<std::vector<std::string>>(2));
  EXPECT_EQ(doubts, std::vector<std::vector<EStressDoubt>>(2));
}

TEST(StressDoubt, TheWordBeforeDecidesAHomograph) {
  // Alone, each noun is a homograph left to the metre; after the word before,
  // the case or the number decides it.
  struct CCase {
    const char* text;
    const char* placed;
    std::vector<CDoubtful> doubtful;
  };
  const CCase cases[] = {
      {"в тени", "в тен*и", {}},    // the locative of a feminine noun of one syllable
      {"в лесу", "в лес*у", {}},    // the locative of a masculine noun
      {"из руки", "из рук*и", {}},  // the genitive singular of a noun stressed on its ending
      // The dative after по, к is stressed as the singular; в, на take the locative.
      {"по берегу", "по б*ерегу", {}},
      {"на берегу", "на берег*у", {}},
      {"к кому", "к ком*у", {{"ком*у", "homograph"}}},  // a pronoun, not a noun's dative
      {"к утру", "к утр*у", {}},                        // a phrase of its own
      // The past of быть gives its stress to не, but not in the feminine.
      {"не было", "н*е было", {}},
      {"не были", "н*е были", {}},
      {"не была", "не был*а", {}},
      // A plural in -а́ after a plural modifier; the pronoun takes its own
      // stress, not the other of its spelling (м*ои).
      {"мои глаза", "мо*и глаз*а", {}},
      // A feminine accusative takes no locative stress, and nothing decides it.
      {"в душу", "в д*ушу", {{"д*ушу", "homograph"}}},
      {"руки", "рук*и", {{"рук*и", "homograph"}}},
      // The accusative of голова́ is го́лову, whatever the lexicon lists.
      {"голову", "г*олову", {{"г*олову", "homograph"}}},
  };
  for (const CCase& c : cases) {
    const CPlaced placed = Place(c.text);
    EXPECT_EQ(placed.text, c.placed) << c.text;
    EXPECT_EQ(placed.doubtful, c.doubtful) << c.text;
  }
}

TEST(StressDoubt, TheRhymeChoosesAStressTheMetreLeftInDoubt) {
  // A stanza of no clear foot: the metre leaves тени in doubt at тен*и, which
  // rhymes with nothing; т*ени rhymes with сир*ени, a certain line end that
  // has no rhyme yet.
  const CPlaced placed = Place(
      "Ты пришла ко мне из тумана, и в глазах твоих было лето,\nГде-то пахло кустами сирени,\n"
      "И ушла ты в ночные тени,\nНе сказав мне ни слова об этом.");
  const std::string third = "И ушл*а т*ы в ночн*ые т*ени,";
  EXPECT_NE(placed.text.find(third), std::string::npos) << placed.text;
  // Still a homograph for the reader to confirm.
  EXPECT_NE(std::find(placed.doubtful.begin(), placed.doubtful.end(), CDoubtful("т*ени", "homograph")),
            placed.doubtful.end());
}

TEST(StressDoubt, AHomographRhymesOnAStressItsLexiconLacks) {
  // The lexicon lists вес*ело and весел*о only; в*есело alone rhymes with
  // пов*есила, a certain line end without a rhyme.
  const CPlaced placed = Place(
      "Ах, как в доме у нас весело!\nМама шторы цветные повесила,\nА за стенкой смеются соседи,\n"
      "И никто не грустит на свете.");
  EXPECT_EQ(placed.text.substr(0, placed.text.find('\n')), "Ах, как в д*оме у н*ас в*есело!");
  EXPECT_NE(std::find(placed.doubtful.begin(), placed.doubtful.end(), CDoubtful("в*есело", "homograph")),
            placed.doubtful.end());
}

TEST(StressDoubt, AnAdjectiveInYjKeepsItsStemAgainstTheMetre) {
  // The iamb asks for бела́я; an adjective whose masculine ends in -ый never
  // takes its ending's stress, so бе́лая stays, in doubt.
  const CPlaced placed = Place(
      "Вдали белая пыль встаёт,\nНад ней туман ночной плывёт,\nИ тихо дремлет старый сад,\n"
      "И звёзды над рекой горят.");
  EXPECT_EQ(placed.text.substr(0, placed.text.find('\n')), "Вдал*и б*елая п*ыль вста*ёт,");
  EXPECT_EQ(placed.doubtful, std::vector<CDoubtful>{CDoubtful("б*елая", "against the metre")});
}

TEST(StressDoubt, FormsThatKeepTheStressOnTheStem) {
  // The short forms (бел, бела́; стар, стара́) give the paradigm an ending
  // stress that the long forms never take, and the plural (семена́) one that
  // the singular of a neuter in -мя never takes: alone, with no metre, each
  // is certain. The pronoun сам declines on its ending and stays a homograph
  // beside самый.
  struct CCase {
    const char* text;
    const char* placed;
    std::vector<CDoubtful> doubtful;
  };
  const CCase cases[] = {
      {"белая", "б*елая", {}},     {"старого", "ст*арого", {}},
      {"светлая", "св*етлая", {}}, {"самой", "с*амой", {{"с*амой", "homograph"}}},
      {"пламени", "пл*амени", {}}, {"семени", "с*емени", {}},
  };
  for (const CCase& c : cases) {
    const CPlaced placed = Place(c.text);
    EXPECT_EQ(placed.text, c.placed) << c.text;
    EXPECT_EQ(placed.doubtful, c.doubtful) << c.text;
  }
}

TEST(StressDoubt, ACompoundWithAHyphenHasAStressInEachPart) {
  // Where the first part's own stress falls on a strong place of the iamb,
  // it is marked too; a particle after the hyphen (кто-то) takes none.
  const CPlaced placed = Place(
      "Над речкой нежно-голубой\nТуман ложится полосой,\nИ ярко-красный лист упал,\n"
      "И кто-то тихо зашептал.");
  EXPECT_EQ(placed.text,
            "Над р*ечкой н*ежно-голуб*ой\nТум*ан лож*ится полос*ой,\nИ *ярко-кр*асный л*ист уп*ал,\n"
            "И кт*о-то т*ихо зашепт*ал.");
  EXPECT_TRUE(placed.doubtful.empty());
}
