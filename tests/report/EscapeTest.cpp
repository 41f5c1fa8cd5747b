#include <gtest/gtest.h>

#include "report/HtmlEscape.h"

namespace {

TEST(EscapeHtml, ThreeCharactersOnly) {
  const std::pair<std::string, std::string> cases[] = {
      {"", ""},
      {"plain \"quoted\" 'text'", "plain \"quoted\" 'text'"},
      {"<script>", "&lt;script&gt;"},
      {"a & b", "a &amp; b"},
      {"&lt;", "&amp;lt;"},  // "&" first: an entity in the poem stays visible as typed
      {"\xC2\xEE\xE4\xE0", "\xC2\xEE\xE4\xE0"},
  };
  for (const auto& [text, escaped] : cases) {
    EXPECT_EQ(EscapeHtml(text), escaped) << text;
  }
}

}  // namespace
