// The metre of every line and the poem's metre as a reader writes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/LineSource.h"
#include "meter/AnalysisDriver.h"
#include "meter/PoemAnalysis.h"
#include "support/TestSupport.h"
#include "verse/Poem.h"

namespace {

// A line of words given by their schemes, "-/ /-- /": "тат*а т*атата т*а".
std::string WordsOfSchemes(const std::string& schemes) {
  std::string line;
  // Each character other than a space becomes one syllable, so the syllable count can be read off
  // the scheme. The spaces must survive because word boundaries matter to the metre: a separate
  // "-" at the end of a line would be a word of one vowel, which OneVowelWordEndsTheLineStressed
  // expects to be read as stressed.
  for (const char c : schemes) {
    if (c == ' ') {
      line += ' ';
    } else {
      // The asterisk goes directly before the stressed vowel, the same marking that the
      // written-out verses below use.
      line += c == '/' ? W("т*а") : W("та");
    }
  }
  return line;
}

// Lines given as word schemes; "" is a blank line between stanzas.
CPoemMetres MetresOf(const std::vector<std::string>& lines, bool schemes = true) {
  std::string text;
  for (const std::string& line : lines) {
    // An empty string adds nothing but its newline in both modes, and that blank line separates
    // two stanzas. With schemes set to false the strings are real verses that already carry their
    // stress marks.
    text += (schemes ? WordsOfSchemes(line) : W(line)) + "\n";
  }
  CPoem poem;
  const CTextLines edit(text);
  // EXPECT is used since a gtest ASSERT can't stand in a function that returns a value. A refused
  // text is reported here, and the analysis still runs on whatever the poem then holds.
  EXPECT_FALSE(poem.ReadText(edit).IsRefused());
  return AnalysePoem(poem).m_metres;
}

// Flattens each line's result into one comparable string. A line named by a classical foot has no
// intervals and gives just "Я4ж"; a line read by its ictuses gives its notation, a space and the
// intervals, such as "Дк3ж 1*2*1*1". A wrong reading therefore shows up in the text even where the
// number of ictuses happens to be right.
std::vector<std::string> Notations(const CPoemMetres& metres) {
  std::vector<std::string> notations;
  // Blank lines have no entry in m_lines, so the result is indexed by verse line and not by line
  // of text.
  for (const CLineMetre& line : metres.m_lines) {
    notations.push_back(U(line.GetNotation()) + (line.GetIntervals().empty() ? "" : " " + line.GetIntervals()));
  }
  return notations;
}

// One poem with its expected reading. The metres hold one string for each line that isn't blank.
// The closing letter tells how many syllables follow the last ictus: м none, ж one, д two, г
// three. The intervals count the syllables before the first ictus, between neighbouring ictuses
// and after the last, so three ictuses give four numbers: "-/- -/ -/-" has one syllable before,
// two and one between, and one after, hence 1*2*1*1.
struct CPoemCase {
  const char* name;
  std::vector<std::string> lines;
  std::vector<std::string> metres;
  const char* notation;
};

// A line is judged together with its neighbours, which is why each case is a whole poem. The shape
// "-/ -/ -- -/" is Я4м among iambs, its third strong place merely lacking a stress, while the same
// shape with a feminine ending is Тк3ж 1*1*3*1 among taktovik lines. The name of the poem may also
// differ from the names of its lines: six-foot dactyls with feminine endings stay Д6ж line by
// line, but the poem is Гек.
TEST(LineMetre, EachFamilyByItsLines) {
  // A stress outside the ictuses still counts as a syllable of its interval. In "/- /-- /- /-" the
  // ictuses are syllables 3, 6 and 8, so the stressed first syllable belongs to the opening 2 of
  // 2*2*1*1. The pentameter shows its middle as a zero: "/-- /- -/ /-- /-- /" has two ictuses side
  // by side where its halves meet, giving 0*2*2*0*2*2*0.
  const CPoemCase cases[] = {
      {"iamb, stresses left out on strong places",
       {"-/ -/ -/ -/-", "-/ -- -/ -/", "-/- /- /- /-", "-/ -/ -- -/"},
       {"Я4ж", "Я4м", "Я4ж", "Я4м"},
       "Я4"},
      {"trochee", {"/- /- /- /-", "/- /- /- /", "/- /-- -/-", "/- /- /- /"}, {"Х4ж", "Х4м", "Х4ж", "Х4м"}, "Х4"},
      {"dactyl", {"/-- /-- /--", "/-- /-- /", "/-- /-- /--", "/-- /-- /"}, {"Д3д", "Д3м", "Д3д", "Д3м"}, "Д3"},
      {"amphibrach",
       {"-/- -/- -/-", "-/- -/- -/", "-/- -/- -/-", "-/- -/- -/"},
       {"Аф3ж", "Аф3м", "Аф3ж", "Аф3м"},
       "Аф3"},
      {"anapaest",
       {"--/ --/ --/-", "--/ --/ --/", "--/ --/ --/-", "--/ --/ --/"},
       {"Ан3ж", "Ан3м", "Ан3ж", "Ан3м"},
       "Ан3"},
      {"anapaest with extra stresses on its first syllable and beside its ictuses",
       {"/- /-- /-- /-", "--/ -/ /- -/", "/- /-- /-- /-", "--/ -/ /- -/"},
       {"Ан3ж", "Ан3м", "Ан3ж", "Ан3м"},
       "Ан3"},
      {"dolnik: intervals of one and two, the classical lines named as they are",
       {"-/- -/ -/-", "--/ -/- -/", "-/-- /- /-", "--/ --/ --/"},
       {"Дк3ж 1*2*1*1", "Дк3м 2*1*2*0", "Дк3ж 1*2*1*1", "Ан3м"},
       "Дк3"},
      {"dolnik: a stressed first syllable before the usual ictuses stands outside them",
       {"-/- -/ -/-", "--/ -/- -/", "/- /-- /- /-", "--/ -/- -/"},
       {"Дк3ж 1*2*1*1", "Дк3м 2*1*2*0", "Дк3ж 2*2*1*1", "Дк3м 2*1*2*0"},
       "Дк3"},
      {"dolnik: of two stresses side by side at the start of a line the first stands outside the ictuses",
       {"-/- -/ -/-", "--/ -/- -/", "-/ /- -/ -/-", "--/ -/- -/"},
       {"Дк3ж 1*2*1*1", "Дк3м 2*1*2*0", "Дк3ж 2*2*1*1", "Дк3м 2*1*2*0"},
       "Дк3"},
      {"dolnik: a line that a trochee measures only with a stray stress keeps its ictuses",
       {"-/- -/ -/- -/-", "--/ -/- -/ --/", "/- - / -- /- /-", "--/ -/- -/ --/"},
       {"Дк4ж 1*2*1*2*1", "Дк4м 2*1*2*2*0", "Дк4ж 0*2*2*1*1", "Дк4м 2*1*2*2*0"},
       "Дк4"},
      {"dolnik: a line with every ictus stressed one syllable apart stays an iamb",
       {"-/- -/ -/- -/-", "--/ -/- -/ --/", "-/ -/ -/ -/-", "--/ -/- -/ --/"},
       {"Дк4ж 1*2*1*2*1", "Дк4м 2*1*2*2*0", "Я4ж", "Дк4м 2*1*2*2*0"},
       "Дк4"},
      {"dolnik: an interval of four holds an ictus left without its stress",
       {"-/- -/ -/-", "--/ -/- -/", "-/---- /-", "--/ -/- -/"},
       {"Дк3ж 1*2*1*1", "Дк3м 2*1*2*0", "Дк3ж 1*4*1", "Дк3м 2*1*2*0"},
       "Дк3"},
      {"an interval of four in a line that would outgrow the others counts its stresses",
       {"-/- -/ -/-", "--/ -/- -/", "-/---- /- -/-", "--/ -/- -/"},
       {"Дк3ж 1*2*1*1", "Дк3м 2*1*2*0", "Ак3ж 1*4*2*1", "Дк3м 2*1*2*0"},
       "Дк3"},
      {"two lines of a quatrain out of every foot make no poem of ictuses: an iamb keeps its omitted stresses",
       {"-/ -- -/ -/-", "-/- -/ -/", "-/ -/ -- -/", "--/ -/- -/"},
       {"Я4ж", "Дк3м 1*2*1*0", "Я4м", "Дк3м 2*1*2*0"},
       "Дк3"},
      {"dolnik: lines read by their ictuses make no stanza's foot that a stray line would be kept in",
       {"-/- -/ -/-", "--/ -/- -/", "-/- -/ -/-", "--/ -/- -/", "", "/-- -/ -/", "-/ --/ -/-", "/-- -/ -/",
        "--/ -/- -/"},
       {"Дк3ж 1*2*1*1", "Дк3м 2*1*2*0", "Дк3ж 1*2*1*1", "Дк3м 2*1*2*0", "Тк3м 0*3*1*0", "Дк3ж 1*2*1*1", "Тк3м 0*3*1*0",
        "Дк3м 2*1*2*0"},
       "Дк3 / Тк3"},
      {"dolnik: a ternary strong place left bare between two stresses is a displaced ictus",
       {"-/- -/ -/-", "--/ -/- -/", "/ - / -/ --/-", "-/- -/ -/-"},
       {"Дк3ж 1*2*1*1", "Дк3м 2*1*2*0", "Дк3ж 2*1*2*1", "Дк3ж 1*2*1*1"},
       "Дк3"},
      {"taktovik: intervals of up to three",
       {"/--- /- -/-", "-/--- /-- /", "/--- /- -/-", "-/--- /-- /"},
       {"Тк3ж 0*3*2*1", "Тк3м 1*3*2*0", "Тк3ж 0*3*2*1", "Тк3м 1*3*2*0"},
       "Тк3"},
      {"taktovik: a line that an iamb measures with a stress left out keeps its ictuses",
       {"/--- /- -/-", "-/--- /-- /", "-/ -/ -- -/-", "-/--- /-- /"},
       {"Тк3ж 0*3*2*1", "Тк3м 1*3*2*0", "Тк3ж 1*1*3*1", "Тк3м 1*3*2*0"},
       "Тк3"},
      {"taktovik: a light word four syllables before the next ictus carries one",
       {"/--- /- -/-", "-/--- /-- /", "/ ---/- --/ --/-", "-/--- /-- /"},
       {"Тк3ж 0*3*2*1", "Тк3м 1*3*2*0", "Тк4ж 0*3*3*2*1", "Тк3м 1*3*2*0"},
       "Тк3"},
      {"taktovik: an interval of four among intervals of three is no ictus left bare",
       {"/--- /- -/- -/-", "-/--- /-- /- -/", "-/---- /- -/", "-/--- /-- /- -/"},
       {"Тк4ж 0*3*2*2*1", "Тк4м 1*3*2*2*0", "Ак3м 1*4*2*0", "Тк4м 1*3*2*2*0"},
       "Тк4"},
      {"accentual verse: free intervals",
       {"/---- /---- /- /-", "-/ ---- /--- /", "/---- /---- /- /-", "-/ ---- /--- /"},
       {"Ак4ж 0*4*4*1*1", "Ак3м 1*4*3*0", "Ак4ж 0*4*4*1*1", "Ак3м 1*4*3*0"},
       "Ак3"},
      {"logaoed: one sequence of intervals in every line",
       {"/-- /- /-- /-", "/-- /- /-- /", "/-- /- /-- /-", "/-- /- /-- /"},
       {"Л4ж 0*2*1*2*1", "Л4м 0*2*1*2*0", "Л4ж 0*2*1*2*1", "Л4м 0*2*1*2*0"},
       "Л"},
      {"hexameter",
       {"/-- /-- /- /-- /-- /-", "/- /-- /-- /-- /-- /-", "/-- /-- /- /-- /-- /-", "/- /-- /-- /-- /-- /-"},
       {"Гек6ж 0*2*2*1*2*2*1", "Гек6ж 0*1*2*2*2*2*1", "Гек6ж 0*2*2*1*2*2*1", "Гек6ж 0*1*2*2*2*2*1"},
       "Гек"},
      {"hexameter of dactyls alone",
       {"/-- /-- /-- /-- /-- /-", "/-- /-- /-- /-- /-- /-", "/-- /-- /-- /-- /-- /-", "/-- /-- /-- /-- /-- /-"},
       {"Д6ж", "Д6ж", "Д6ж", "Д6ж"},
       "Гек"},
      {"elegiac distich of dactyls: the pentameter of two dactylic halves, as the corpus counts it",
       {"/-- /-- /-- /-- /-- /-", "/-- /- -/ /-- /-- /", "/-- /-- /-- /-- /-- /-", "/-- /- -/ /-- /-- /"},
       {"Д6ж", "Д6м", "Д6ж", "Д6м"},
       "Гек-Пен"},
      {"hexameter: a line with a foot of two syllables among lines of six dactyls",
       {"/-- /-- /-- /-- /-- /-", "/-- /-- /-- /-- /-- /-", "/-- /-- /-- /-- /-- /-", "/-- /-- /-- /-- /-- /-",
        "/-- /-- /-- /-- /-- /-", "/-- /-- /-- /-- /-- /-", "/-- /- /-- /-- /-- /-", "/-- /-- /-- /-- /-- /-"},
       {"Д6ж", "Д6ж", "Д6ж", "Д6ж", "Д6ж", "Д6ж", "Гек6ж 0*2*1*2*2*2*1", "Д6ж"},
       "Гек"},
      {"six dactyls with a masculine ending are no hexameter",
       {"/-- /-- /-- /-- /-- /", "/-- /-- /-- /-- /-- /", "/-- /-- /-- /-- /-- /", "/-- /-- /-- /-- /-- /"},
       {"Д6м", "Д6м", "Д6м", "Д6м"},
       "Д6"},
      {"elegiac distich",
       {"/-- /-- /- /-- /-- /-", "/-- /- -/ /-- /-- /", "/- /-- /-- /-- /-- /-", "/- /- -/ /-- /-- /"},
       {"Гек6ж 0*2*2*1*2*2*1", "Пен6м 0*2*2*0*2*2*0", "Гек6ж 0*1*2*2*2*2*1", "Пен6м 0*1*2*0*2*2*0"},
       "Гек-Пен"},
  };
  for (const CPoemCase& c : cases) {
    const CPoemMetres metres = MetresOf(c.lines);
    // The case's name is printed with a failure, and EXPECT lets the remaining poems run, so one
    // changed rule shows all the cases it touches.
    EXPECT_EQ(Notations(metres), c.metres) << c.name;
    EXPECT_EQ(U(metres.m_notation), c.notation) << c.name;
  }
}

// These cases fix how the poem's notation is put together. Feet that alternate within a stanza are
// joined by hyphens, and the letter is repeated only when the foot changes: Я4-3 but Аф4-Ан3.
// Stanzas in different metres are joined by a slash, as in Я4 / Х5. Free verse gives the range of
// its feet and the word вольный. One stray line leaves the name alone: a Д3м among five lines of
// Я4 keeps the poem at Я4.
TEST(LineMetre, FeetFreeMixedAndAnomalies) {
  // The nine-line free iamb is built to come close to a period. Its feet run 6 3 6 5 5 6 5 5 6;
  // taken in threes, the places hold 6 5 5, then 3 5 5, then 6 6 6, so seven lines of nine keep to
  // 5-5-6. With only three lines at each place that isn't enough, and the poem stays Я3-6 вольный.
  // A line of two halves adds their feet: "/-- /-- / /-- /-- /" is three dactyls and three more,
  // hence Д6м.
  const CPoemCase cases[] = {
      {"dactylic and hyperdactylic endings keep their feet",
       {"-/ -/ -/--", "-/ -/ -/", "-/ -/ -/---", "-/ -/ -/"},
       {"Я3д", "Я3м", "Я3г", "Я3м"},
       "Я3"},
      {"feet that alternate",
       {"-/ -/ -/ -/-", "-/ -/ -/", "-/ -/ -/ -/-", "-/ -/ -/"},
       {"Я4ж", "Я3м", "Я4ж", "Я3м"},
       "Я4-3"},
      {"feet of two feet that alternate",
       {"-/- -/- -/- -/", "--/ --/ --/", "-/- -/- -/- -/", "--/ --/ --/"},
       {"Аф4м", "Ан3м", "Аф4м", "Ан3м"},
       "Аф4-Ан3"},
      {"a short last line in every stanza",
       {"-/ -/ -/ -/", "-/ -/ -/ -/", "-/ -/ -/ -/", "-/ -/ -/", "", "-/ -/ -/ -/", "-/ -/ -/ -/", "-/ -/ -/ -/",
        "-/ -/ -/", "", "-/ -/ -/ -/", "-/ -/ -/ -/", "-/ -/ -/ -/", "-/ -/ -/"},
       {"Я4м", "Я4м", "Я4м", "Я3м", "Я4м", "Я4м", "Я4м", "Я3м", "Я4м", "Я4м", "Я4м", "Я3м"},
       "Я4-4-4-3"},
      {"free iamb: feet without a period",
       {"-/ -/ -/ -/ -/ -/-", "-/ -/ -/", "-/ -/ -/ -/-", "-/ -/ -/ -/ -/", "-/ -/ -/ -/ -/ -/", "-/ -/ -/-"},
       {"Я6ж", "Я3м", "Я4ж", "Я5м", "Я6м", "Я3ж"},
       "Я3-6 вольный"},
      {"free iamb: a period that three lines in four keep, with fewer than four at each place, is none",
       {"-/ -/ -/ -/ -/ -/", "-/ -/ -/", "-/ -/ -/ -/ -/ -/-", "-/ -/ -/ -/ -/", "-/ -/ -/ -/ -/", "-/ -/ -/ -/ -/ -/",
        "-/ -/ -/ -/ -/-", "-/ -/ -/ -/ -/-", "-/ -/ -/ -/ -/ -/-"},
       {"Я6м", "Я3м", "Я6ж", "Я5м", "Я5м", "Я6м", "Я5ж", "Я5ж", "Я6ж"},
       "Я3-6 вольный"},
      {"three lines of a family show their feet in order, no free metre",
       {"/- /- /- /", "/- /- /-", "/- /- /- /", "-/ -/ -/-"},
       {"Х4м", "Х3ж", "Х4м", "Я3ж"},
       "Х4-3"},
      {"ternary lines of no one foot among lines of ictuses are a dolnik's",
       {"/-- /-- /-- /-", "--/ --/ --/--", "--/ --/ --/ --/-", "/--- /- -/ -/"},
       {"Д4ж", "Ан3д", "Ан4ж", "Тк4м 0*3*2*1*0"},
       "Дк4"},
      {"stanzas in two metres",
       {"-/ -/ -/ -/-", "-/ -/ -/ -/", "-/ -/ -/ -/-", "-/ -/ -/ -/", "", "/- /- /- /- /-", "/- /- /- /- /",
        "/- /- /- /- /-", "/- /- /- /- /"},
       {"Я4ж", "Я4м", "Я4ж", "Я4м", "Х5ж", "Х5м", "Х5ж", "Х5м"},
       "Я4 / Х5"},
      {"a line of another foot keeps it",
       {"-/ -/ -/ -/-", "-/ -/ -/ -/", "-/ -/ -/ -/-", "/-- /-- /", "-/ -/ -/ -/-", "-/ -/ -/ -/"},
       {"Я4ж", "Я4м", "Я4ж", "Д3м", "Я4ж", "Я4м"},
       "Я4"},
      {"a line of two halves counts the feet of both",
       {"/-- /-- /-- /-- /-- /-", "/-- /-- / /-- /-- /", "/-- /-- /-- /-- /-- /-", "/-- /-- /-- /-- /-- /-"},
       {"Д6ж", "Д6м", "Д6ж", "Д6ж"},
       "Гек"},
      {"a line of two halves in a stanza that half its lines keep in one foot",
       {"-/ -/ -/ -/-", "-/ -/ -/ -/", "-/ -/- -/ -/-", "/- -/ -/ -/", "", "-/ -/ -/ -/-", "-/ -/ -/ -/",
        "-/ -/ -/ -/-", "-/ -/ -/ -/"},
       {"Я4ж", "Я4м", "Я4ж", "Я4м", "Я4ж", "Я4м", "Я4ж", "Я4м"},
       "Я4"},
      {"in a poem of ictuses a dolnik line that two halves of an amphibrach would measure keeps its ictuses",
       {"-/- -/- -/-", "-/- -/ -/-", "-/- -/- -/", "--/ -/- -/", "", "-/- -/- -/-", "-/- -/ -/- -/-", "-/- -/- -/",
        "--/ -/- -/"},
       {"Аф3ж", "Дк3ж 1*2*1*1", "Аф3м", "Аф3м", "Аф3ж", "Дк4ж 1*2*1*2*1", "Аф3м", "Аф3м"},
       "Аф3"},
      {"a couplet shows no foot of its own: a stray line keeps the poem's",
       {"-/- -/- -/- -/-", "-/- -/- -/- -/", "", "-/- -/- -/- -/-", "-/- -/- -/- -/", "", "-/- -/- --/ -/",
        "/- /- /- /- /"},
       {"Аф4ж", "Аф4м", "Аф4ж", "Аф4м", "Аф4м", "Х5м"},
       "Аф4"},
      {"a lone stress out of place stays in the stanza's foot",
       {"-/ -/ -/ -/-", "-/ -/ -/ -/", "/- -/ -/ -/-", "-/ -/ -/ -/", "-/ -/ -/ -/-", "-/ -/ -/ -/"},
       {"Я4ж", "Я4м", "Я4ж", "Я4м", "Я4ж", "Я4м"},
       "Я4"},
  };
  for (const CPoemCase& c : cases) {
    const CPoemMetres metres = MetresOf(c.lines);
    // The lines are compared before the poem's name, so a failure shows whether single lines were
    // misread or only their summary differs.
    EXPECT_EQ(Notations(metres), c.metres) << c.name;
    EXPECT_EQ(U(metres.m_notation), c.notation) << c.name;
  }
}

TEST(LineMetre, APeriodAsLongAsAStanzaOfEight) {
  // The feet are 6 6 2 2 6 2 2 6. The second four lines don't repeat the first four, so no period
  // shorter than the stanza describes it, and the expected notation has to list all eight numbers.
  const std::vector<std::string> stanza = {
      "/- /- /- /- /- /", "/- /- /- /- /- /", "/- /-", "/- /-", "/- /- /- /- /- /", "/- /-", "/- /-",
      "/- /- /- /- /- /"};
  std::vector<std::string> lines;
  for (int i = 0; i < 3; ++i) {
    lines.insert(lines.end(), stanza.begin(), stanza.end());
    // The empty string ends the stanza. Without it the three copies would run together into one
    // stanza of 24 lines.
    lines.emplace_back();
  }
  EXPECT_EQ(U(MetresOf(lines).m_notation), "Х6-6-2-2-6-2-2-6");
}

TEST(LineMetre, OneVowelWordEndsTheLineStressed) {
  // Composed for this test: an iamb whose last words are left unmarked.
  const CPoemMetres metres = MetresOf({"Над р*ечкой т*ихо в*ечер т*ает,", "Шум*ит за р*ощей т*емный бор,",
                                       "И м*ы пол*ями с*онными", "Ид*ём дом*ой, не сп*ишь ли"},
                                      false);
  // The unmarked бор is the eighth syllable and takes the fourth stress, hence Я4м; left
  // unstressed, the line would have its last stress on the sixth syllable. The closing ли has one
  // vowel as well but stays unstressed, so the last line is Я3ж with three feet and a feminine
  // ending.
  EXPECT_EQ(Notations(metres), (std::vector<std::string>{"Я4ж", "Я4м", "Я3д", "Я3ж"}));
  // A то on its own is the pronoun, not the particle -то.
  const CPoemMetres pronoun = MetresOf(
      {"Над р*ечкой т*ихо в*ечер т*ает,", "Я зн*аю т*олько то", "И п*есню в*етер напев*ает,", "Не зн*ая с*ам о т*ом"},
      false);
  // The final то is the sixth syllable, after stresses on the second and fourth, and only by
  // counting as stressed does it complete the third foot.
  EXPECT_EQ(Notations(pronoun)[1], "Я3м");
}

TEST(LineMetre, ABareProcliticMayCarryAnIctusAndEndsTheLineStressed) {
  // Composed for this test: или, bare, ends two lines of an iamb.
  const CPoemMetres metres = MetresOf({"Прид*у я з*автра в*ечер или", "Пошл*ю письм*о с пут*и дом*ой,",
                                       "Сид*и у св*ечки д*олго или", "Жди нас с рек*и в нач*але дня."},
                                      false);
  // In the first and third lines или covers syllables eight and nine. Its first syllable falls on
  // the fourth strong place and its second makes the feminine ending, so both lines are Я4ж. The
  // last line relies on the unmarked дня in the same way to reach Я4м.
  EXPECT_EQ(Notations(metres), (std::vector<std::string>{"Я4ж", "Я4м", "Я4ж", "Я4м"}));
  // In a dolnik it carries the ictus that an interval of four would want.
  const CPoemMetres dolnik = MetresOf({"В*етер над р*ечкой в*оет,", "Т*ихо в ур*очище или в б*оре,",
                                       "Г*олос пт*ицы д*альний,", "Сн*ова над р*ечкой в*етер."},
                                      false);
  // The marked stresses of this line are syllables 1, 4 and 9, which leaves an interval of four.
  // The first syllable of или is the seventh, and taking it as an ictus splits the four into 2 and
  // 1, giving 0*2*2*1*1.
  EXPECT_EQ(Notations(dolnik)[1], "Дк4ж 0*2*2*1*1");
}

TEST(LineMetre, WordsWithoutAVowelAreNoSyllables) {
  // Composed for this test: an anapaest with a dash before a line and ж inside and at the end of one.
  const CPoemMetres metres = MetresOf({"Расскаж*и мне о н*ём, ну и чт*о ж,", "-- Я не зн*аю, куд*а мне идт*и,",
                                       "Погляж*у на вод*у у рек*и,", "Где ж ты б*удешь, мой св*ет, вперед*и"},
                                      false);
  // Each line has nine syllables with stresses on the third, sixth and ninth. Were ж counted as a
  // syllable, the first line would get a feminine ending and the stresses of the last would shift
  // by one, so neither would fit the anapaest.
  EXPECT_EQ(Notations(metres), (std::vector<std::string>{"Ан3м", "Ан3м", "Ан3м", "Ан3м"}));
  EXPECT_EQ(U(metres.m_notation), "Ан3");
}

TEST(LineMetre, WeakPronounsAndConjunctionsMayLoseTheirStress) {
  // Composed for this test: an iamb whose lines open on a stressed это, если, или.
  const CPoemMetres metres = MetresOf({"*Это был*а весн*а в сад*у,", "*Если тум*ан приш*ёл с рек*и,",
                                       "*Или зак*ат гор*ит в огн*е,", "*Это гор*ит в ноч*и свеч*а."},
                                      false);
  // The stresses fall on syllables 1, 4, 6 and 8. The first stands on a weak place of the iamb,
  // and since it belongs to a word that may lose its stress, the line keeps its four feet.
  EXPECT_EQ(Notations(metres), (std::vector<std::string>{"Я4м", "Я4м", "Я4м", "Я4м"}));
  // A dash before or after such a word leaves it what it is.
  const CPoemMetres dashed = MetresOf({"-- *Это был*а весн*а в сад*у,", "*Если -- тум*ан приш*ёл с рек*и,",
                                       "*Или -- зак*ат гор*ит в огн*е,", "-- *Это гор*ит в ноч*и свеч*а."},
                                      false);
  // The dash has no vowel and adds no syllable, so the expected notations are the same as without
  // it.
  EXPECT_EQ(Notations(dashed), (std::vector<std::string>{"Я4м", "Я4м", "Я4м", "Я4м"}));
  // So may the other forms of мой, твой, свой: своей before a stress is no ictus of its own.
  const CPoemMetres oblique = MetresOf({"Т*ихо над р*ечкой в*ечер т*ает,", "Стуч*ит в окн*о сво*ей в*еткой т*ополь,",
                                        "Над л*угом тум*ан лож*ится б*елый,", "Г*олос дал*ёкий т*ихо т*ает."},
                                       false);
  // In the second line the marks are on syllables 2, 4, 6, 7 and 9. The sixth belongs to своей and
  // is passed over, so syllables 5 and 6 form an interval of two and the line has four ictuses,
  // 1*1*2*1*1, instead of five.
  EXPECT_EQ(Notations(oblique),
            (std::vector<std::string>{"Дк4ж 0*2*1*1*1", "Дк4ж 1*1*2*1*1", "Дк4ж 1*2*1*1*1", "Дк4ж 0*2*1*1*1"}));
}

TEST(LineMetre, NoStressNoMetre) {
  const CPoemMetres metres = MetresOf({"-- --", "-/ -/ -/ -/-", "-/ -/ -/ -/", "-/ -/ -/ -/-"});
  // The line without a stress keeps its place in m_lines, so the indices still match the verse
  // lines. ASSERT stops the test here if the size is wrong, before the element access below.
  ASSERT_EQ(metres.m_lines.size(), 4U);
  EXPECT_EQ(metres.m_lines[0].GetNotation(), "");
  // The unstressed line has an empty notation and no say in the poem's metre, which the three
  // remaining iambs settle.
  EXPECT_EQ(U(metres.m_notation), "Я4");
}

}  // namespace
