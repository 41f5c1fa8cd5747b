// The formula above the report's table of rhymes names the poem's metre as a
// reader writes it, whatever the stanza positions make of it.
#include <gtest/gtest.h>

#include <string>

#include "common/Cp1251.h"
#include "common/LineSource.h"
#include "common/Settings.h"
#include "report/HtmlReport.h"
#include "verse/Poem.h"

namespace {

struct CFormulaCase {
  const char* name;
  const char* poem;
  const char* formula;
};

// Composed for this test.
TEST(ReaderMetreReport, TheFormulaNamesTheReadersMetre) {
  const CFormulaCase cases[] = {
      {"stanzas in two metres, which the stanza positions do not recognise",
       "Над р*ечкой т*ихой в*ечер т*ает,\nЗак*ат гор*ит над с*онной мгл*ой,\nИ пт*ица п*есню допев*ает,\n"
       "И т*ень лож*ится над вод*ой.\n\nВ*етер в п*оле в*оет гл*ухо,\nСн*ег лет*ит в огл*охший с*ад,\n"
       "Т*ихо в д*оме, т*ихо в *ухе,\nТ*олько ч*асики стуч*ат.\n",
       "Я4 / Х4 · AbAb · жмжм"},
      {"one metre",
       "Над р*ечкой т*ихой в*ечер т*ает,\nЗак*ат гор*ит над с*онной мгл*ой,\nИ пт*ица п*есню допев*ает,\n"
       "И т*ень лож*ится над вод*ой.\n",
       "Я4 · AbAb · жмжм"},
  };
  CSettings options;
  options.m_showRhymes = 1;
  for (const CFormulaCase& c : cases) {
    CPoem poem;
    const CTextLines edit(Cp1251FromUtf8(c.poem));
    ASSERT_FALSE(poem.ReadText(edit).IsRefused()) << c.name;
    const std::string page = Utf8FromCp1251(CheckPoem(poem, options));
    EXPECT_NE(page.find(std::string(">") + c.formula + "<"), std::string::npos) << c.name;
  }
}

}  // namespace
