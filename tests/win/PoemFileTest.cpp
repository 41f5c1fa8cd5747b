#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EditorText.h"
#include "common/Cp1251.h"
#include "common/WinError.h"
#include "support/TempDir.h"
#include "win/PoemFile.h"

namespace {

struct CSaveCase {
  const char* name;
  std::wstring field;  // as the edit field holds it, CR LF between lines
  EPoemMarks marks;
  std::string bytes;  // the file written
};

class PoemFileSave : public testing::TestWithParam<CSaveCase> {};

TEST_P(PoemFileSave, WritesTheMarksAsChosenAndReadsThemBack) {
  const CSaveCase& c = GetParam();
  const CTempDir dir;
  const std::filesystem::path file = dir.Path() / L"стих.txt";
  ASSERT_TRUE(WritePoemFile(file, c.field, c.marks));
  EXPECT_EQ(ReadBytes(file), c.bytes);

  // Opened again, the field shows the file, and the core reads the same marks.
  std::wstring read;
  ASSERT_TRUE(ReadPoemFile(file, read));
  EXPECT_EQ(CEditorText(Utf8FromWide(read)).Lines(), CEditorText(Utf8FromWide(c.field)).Lines());
  std::string withCrLf;
  for (const char b : c.bytes) {
    withCrLf += b == '\n' ? std::string("\r\n") : std::string(1, b);
  }
  EXPECT_EQ(read, WideFromUtf8(withCrLf));
}

INSTANTIATE_TEST_SUITE_P(
    Marks, PoemFileSave,
    testing::Values(
        CSaveCase{"StarsAsTheFieldShowsThem", L"Т*ихо в*етер\r\nн*очью сп*ит", EPoemMarks::Stars,
                  "Т*ихо в*етер\nн*очью сп*ит"},
        CSaveCase{"AcutesAfterTheVowel", L"Т*ихо в*етер\r\nн*очью сп*ит", EPoemMarks::Acutes,
                  "Ти\xCC\x81хо ве\xCC\x81тер\nно\xCC\x81чью спи\xCC\x81т"},
        // Capitals and ё take the accent too; a mark before a consonant or
        // alone stays a star; characters that cp1251 lacks stay as they are.
        CSaveCase{"AcutesOnCapitalsAndYo", L"*Ёлка *У р*еки\r\nк* * \u2014 \u0151 \u00ABм*ир\u00BB", EPoemMarks::Acutes,
                  "Ё\xCC\x81лка У\xCC\x81 ре\xCC\x81ки\nк* * \xE2\x80\x94 \xC5\x91 \xC2\xABми\xCC\x81р\xC2\xBB"},
        CSaveCase{"AnEmptyLastLineKept", L"м*ох\r\n", EPoemMarks::Acutes, "мо\xCC\x81х\n"}),
    [](const testing::TestParamInfo<CSaveCase>& info) { return std::string(info.param.name); });

// A poem Notepad saved as "Unicode" opens as it reads there.
TEST(PoemFileOpen, Utf16WithItsMarkOpensAsText) {
  const CTempDir dir;
  const std::filesystem::path file = dir.Path() / L"юникод.txt";
  const std::wstring poem = L"\uFEFFТ*ихо в*етер\r\nн*очью сп*ит";
  WriteBytes(file, std::string(reinterpret_cast<const char*>(poem.data()), poem.size() * sizeof(wchar_t)));
  std::wstring read;
  ASSERT_TRUE(ReadPoemFile(file, read));
  EXPECT_EQ(read, poem.substr(1));
}

}  // namespace
