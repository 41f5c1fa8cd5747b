#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/EditorText.h"
#include "common/Cp1251.h"
#include "common/LineBuffer.h"

namespace {

std::vector<std::string> ReadLines(const CEditorText& text) {
  std::vector<std::string> lines;
  for (int i = 0; i < text.GetLineCount(); ++i) {
    const int n = text.GetLine(i, g_LineBuffer, g_LineBufferSize);
    lines.emplace_back(g_LineBuffer, static_cast<std::size_t>(n));
  }
  return lines;
}

std::vector<std::string> Cp1251(const std::vector<std::string>& utf8) {
  std::vector<std::string> lines;
  for (const std::string& line : utf8) {
    lines.push_back(Cp1251FromUtf8(line));
  }
  return lines;
}

struct CEditorCase {
  const char* name;
  std::string text;                // the editor's text, UTF-8
  std::vector<std::string> lines;  // what the core reads, in UTF-8 for the table
  std::string restored;            // the lines given back unchanged
};

const CEditorCase kEditorCases[] = {
    {"empty text is one empty line", "", {""}, ""},
    {"a line end at the end", "м*оре\nволна\n", {"м*оре", "волна", ""}, "м*оре\nволна\n"},
    {"every line end is kept", "а\r\nб\rв\nг", {"а", "б", "в", "г"}, "а\r\nб\rв\nг"},
    {"characters without a code come back", "café — ünd 😀 ♪", {"caf? — ?nd ? ?"}, "café — ünd 😀 ♪"},
    {"no-break space stays", "a\u00A0b", {"a\u00A0b"}, "a\u00A0b"},
    {"combining accent is a mark", "мо\u0301ре", {"м*оре"}, "м*оре"},
};

TEST(EditorText, LinesAndRestore) {
  for (const CEditorCase& c : kEditorCases) {
    SCOPED_TRACE(c.name);
    const CEditorText text(c.text);
    EXPECT_EQ(ReadLines(text), Cp1251(c.lines));
    EXPECT_EQ(text.Lines(), Cp1251(c.lines));
    EXPECT_EQ(text.Restore(text.Lines()), c.restored);
  }
}

TEST(EditorText, MarksAddedAndRemovedKeepTheOtherCharacters) {
  const CEditorText text("😀 мама café\nпапа ♪");
  ASSERT_EQ(text.Lines(), Cp1251({"? мама caf?", "папа ?"}));
  EXPECT_EQ(text.Restore(Cp1251({"? м*ама caf?", "п*апа ?"})), "😀 м*ама café\nп*апа ♪");
  const CEditorText marked("м*ама 😀\nп*апа");
  EXPECT_EQ(marked.Restore(Cp1251({"мама ?", "папа"})), "мама 😀\nпапа");
}

TEST(EditorText, LongLinesAreCutForTheCore) {
  const CEditorText text(std::string(300, 'a') + "\r\nb");
  ASSERT_EQ(text.GetLineCount(), 2);
  EXPECT_EQ(text.GetLine(0, g_LineBuffer, g_LineBufferSize), 256);
  EXPECT_EQ(text.GetLine(1, g_LineBuffer, 0), 0);
  EXPECT_EQ(text.GetLine(2, g_LineBuffer, g_LineBufferSize), 0);
  EXPECT_EQ(text.Cp1251(), std::string(300, 'a') + "\r\nb");
}

struct CFileCase {
  const char* name;
  std::string bytes;
  CTextEncoding encoding;
  std::string cp1251;  // what the core reads
};

TEST(EditorText, FilesComeBackInTheirOwnEncoding) {
  const CFileCase cases[] = {
      {"UTF-8", "м*оре\r\nволна 😀\n", CTextEncoding::Auto, Cp1251FromUtf8("м*оре\r\nволна ?\n")},
      {"byte-order mark kept", "\xEF\xBB\xBFморе", CTextEncoding::Auto, Cp1251FromUtf8("море")},
      {"cp1251 as it stands", "\xEC\xEE\xF0\xE5\r", CTextEncoding::Auto, "\xEC\xEE\xF0\xE5\r"},
      {"cp1251 asked for", "море", CTextEncoding::Cp1251, "море"},
  };
  for (const CFileCase& c : cases) {
    SCOPED_TRACE(c.name);
    const CEditorText text = CEditorText::FromFile(c.bytes, c.encoding);
    EXPECT_EQ(text.Cp1251(), c.cp1251);
    EXPECT_EQ(text.Encode(text.Lines()), c.bytes);
  }
}

// The editor's column of the mark the core points at by its byte offset.
TEST(EditorText, MarkColumnCountsTheEditorsCodeUnits) {
  struct CCase {
    const char* name;
    std::string line;
    std::size_t offset;  // in the cp1251 line
    int column;
  };
  const CCase cases[] = {
      {"plain", "в*ода ст*рела", 8, 8},
      {"the first of two", "в*ода ст*рела", 1, 1},
      // A character outside the basic plane is one byte for the core, two units for the editor.
      {"after a pair of units", "😀 ст*рела", 4, 5},
      // An accent over a vowel is a mark for the core and a character of its own.
      {"after an accent", "мо\xCC\x81ре к*т", 7, 7},
      {"no mark at that offset", "в*ода", 3, -1},
      {"no mark at all", "вода", 0, -1},
  };
  for (const CCase& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(MarkColumn(c.line, c.offset), c.column);
  }
}

}  // namespace
