// The poem's metre as a reader writes it, in the table of a corpus.
#include <gtest/gtest.h>

#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "cli/InProcess.h"
#include "support/TempDir.h"

namespace {

// Runs the table command in-process on one poem at a time and checks the metre it prints. Each
// case supplies a label for failure messages, the poem text and the expected metre field. The
// first test gives poems with stresses marked by asterisks and cuts the field out of the row; the
// second gives bare text and lets --place set the stresses first.
struct CTableCase {
  const char* name;
  const char* poem;
  const char* metre;
};

// Composed for these tests.
TEST(MetreTable, ReaderNotation) {
  // In the fable the second line has two feet and the first has five, which gives the range 2-5.
  const CTableCase cases[] = {
      {"one metre",
       "Над р*ечкой т*ихой в*ечер т*ает,\nЗак*ат гор*ит над с*онной мгл*ой,\n"
       "И пт*ица п*есню допев*ает,\nИ т*ень лож*ится над вод*ой.\n",
       "Я4"},
      {"stanzas in two metres",
       "Над р*ечкой т*ихой в*ечер т*ает,\nЗак*ат гор*ит над с*онной мгл*ой,\n"
       "И пт*ица п*есню допев*ает,\nИ т*ень лож*ится над вод*ой.\n\n"
       "В*етер в п*оле в*оет гл*ухо,\nСн*ег лет*ит в огл*охший с*ад,\n"
       "Т*ихо в д*оме, т*ихо в *ухе,\nТ*олько ч*асики стуч*ат.\n",
       "Я4 / Х4"},
      {"free iamb of a fable",
       "Ос*ёл, зад*умавшись, сто*ял у в*орот,\nИ д*умал д*олго,\nКак*ой ем*у пут*ём пойт*и,\n"
       "Чтоб с*ена в*ыбрать п*олный в*оз,\nДа т*ак и не уш*ёл с пут*и.\n",
       "Я2-5 вольный"},
  };
  for (const CTableCase& c : cases) {
    const CTempDir dir(true);
    WriteBytes(dir / "poem.txt", c.poem);
    const CRun run = Invoke(RunTable, {"poem.txt"});
    // A failed ASSERT leaves the whole test, so later cases do not run.
    ASSERT_EQ(run.status, kExitOk) << c.name << run.err;
    const std::size_t row = run.out.find("poem.txt\t");
    ASSERT_NE(row, std::string::npos) << run.out;
    // Skips two tabs, after the name and after the line count: in "poem.txt\t4\tЯ4\t" they stand
    // at 8 and 10, so the metre starts at 11.
    const std::size_t metre = run.out.find('\t', run.out.find('\t', row) + 1) + 1;
    EXPECT_EQ(run.out.substr(metre, run.out.find('\t', metre) - metre), c.metre) << c.name;
  }
}

// Placed without marks, each stanza keeps its own metre, also where the
// poem's foot fits a stanza a little but its own fits it far better.
TEST(MetreTable, PlacedStanzasKeepTheirMetres) {
  const CTableCase cases[] = {
      {"iamb, trochee, anapaest",
       "Над речкой тихой вечер тает,\nЗакат горит над сонной мглой,\nИ птица песню допевает,\n"
       "И тень ложится над водой.\n\nВетер в поле воет глухо,\nСнег летит в оглохший сад,\n"
       "Тихо в доме, тихо в ухе,\nТолько часики стучат.\n\nИ над тихой рекою туман,\n"
       "И луна за горою видна,\nЯ иду по тропинке домой,\nГде в окошке горит огонёк.\n",
       "Я4 / Х4 / Ан3"},
      {"trochee, iamb, amphibrach",
       "Над рекою тихо светит\nМесяц в синей вышине,\nВетер с полем ночью встретит\n"
       "Песню в дальней стороне.\n\nЯ помню утро у реки,\nТуман над скошенным лугом,\n"
       "И голоса издалека\nЗвучали медленно кругом.\n\nВечерние тени ложатся на пашню,\n"
       "Устало склоняется к лесу закат,\nИ кто-то поёт о весне и о счастье,\n"
       "И птицы последние в небе летят.\n",
       "Х4 / Я4 / Аф4"},
  };
  for (const CTableCase& c : cases) {
    const CTempDir dir(true);
    WriteBytes(dir / "poem.txt", c.poem);
    const CRun run = Invoke(RunTable, {"--place", "poem.txt"});
    ASSERT_EQ(run.status, kExitOk) << c.name << run.err;
    // Twelve lines are three stanzas of four, blank lines not counted. The closing tab makes the
    // metre match whole, so an extra stanza metre after it would fail.
    EXPECT_NE(run.out.find(std::string("poem.txt\t12\t") + c.metre + "\t"), std::string::npos) << c.name << run.out;
  }
}

}  // namespace
