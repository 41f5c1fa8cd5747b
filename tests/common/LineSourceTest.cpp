/*
 * Checks how text is cut into lines and how one line is copied into a buffer of limited size.
 */
#include <gtest/gtest.h>

#include "common/LineSource.h"

namespace {

TEST(LineSource, SplitsAsTheEditField) {
  struct Case {
    std::string text;
    std::vector<std::string> lines;
  };
  // "\r\n" is one break and a lone '\r' or '\n' is one too, so "\r\r\n\n" has three breaks and
  // four empty lines.
  const Case cases[] = {
      {"", {""}},
      {"a", {"a"}},
      {"a\r\nb", {"a", "b"}},
      {"a\nb\rc", {"a", "b", "c"}},
      {"a\r\n", {"a", ""}},
      {"a\n\n", {"a", "", ""}},
      {"\r\r\n\n", {"", "", "", ""}},
      {"a\n\rb", {"a", "", "b"}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SplitLines(c.text), c.lines) << testing::PrintToString(c.text);
  }
}

TEST(LineSource, GetLineCutsAtTheLimit) {
  const CTextLines lines(std::string(300, 'x') + "\nshort");
  ASSERT_EQ(lines.GetLineCount(), 2);
  char buffer[257] = {};
  EXPECT_EQ(lines.GetLine(0, buffer, 256), 256);
  EXPECT_EQ(lines.GetLine(1, buffer, 256), 5);
  EXPECT_EQ(std::string(buffer, 5), "short");
  // An index past either end copies nothing.
  EXPECT_EQ(lines.GetLine(2, buffer, 256), 0);
  EXPECT_EQ(lines.GetLine(-1, buffer, 256), 0);
}

}  // namespace
