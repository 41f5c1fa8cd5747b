// Pathological input that takes long: very many lines, very long lines at
// every place of a stanza, and a stress dictionary of a million lines. Each
// must finish within the CTest limit of this executable (label slow).
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "hardening/HardeningSupport.h"
#include "stress/StressDatabase.h"
#include "support/PlacementRun.h"
#include "support/RuleOptions.h"
#include "support/SettingsGuard.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"

namespace {

// A line of count syllables, each stressed with the given chance.
std::string RandomLine(std::mt19937& random, int count, int stressPercent) {
  static const std::string syllables[] = {W("ра"), W("то"), W("ле"), W("ну"), W("ми"), W("ся")};
  std::string line;
  for (int i = 0; i < count; ++i) {
    const std::string& s = syllables[random() % 6];
    if (static_cast<int>(random() % 100) < stressPercent) {
      line += s.substr(0, 1) + "*" + s.substr(1);
    } else {
      line += s;
    }
    if (random() % 8 == 0) {
      line += ' ';
    }
  }
  return line;
}

// 10,007 lines, a prime: one place in the stanza holds every line.
TEST(PathologicalSlow, TenThousandAndSevenLines) {
  std::mt19937 random(10007);
  std::vector<std::string> lines;
  for (int i = 0; i < 10007; ++i) {
    lines.push_back(RandomLine(random, 6 + static_cast<int>(random() % 8), 30));
  }
  const CCheckResult result = CheckRhythm(JoinLines(lines));
  EXPECT_EQ(result.accepted, 1);
  EXPECT_TRUE(result.report.ends_with("</html>\r\n"));
}

// Lines of 100 to 111 syllables with scattered stresses, each place of the
// stanza keeping its own length: every place runs the dolnik search, and the
// places together use up the poem's work budget (a second or two for the 12
// places in a release build).
TEST(PathologicalSlow, HundredSyllableLinesAtEveryStanzaPlace) {
  const std::pair<int, int> shapes[] = {{4, 4}, {12, 25}};  // places, stanzas
  for (const auto& [places, stanzas] : shapes) {
    std::mt19937 random(static_cast<unsigned>(places));
    std::vector<std::string> lines;
    for (int stanza = 0; stanza < stanzas; ++stanza) {
      for (int place = 0; place < places; ++place) {
        std::string line;
        do {
          line = RandomLine(random, 100 + place, 20);
        } while (line.size() > 256);
        lines.push_back(line);
      }
    }
    const CCheckResult result = CheckRhythm(JoinLines(lines));
    EXPECT_EQ(result.accepted, 1) << places;
    EXPECT_TRUE(result.report.ends_with("</html>\r\n")) << places;
  }
}

// A million lines: distinct words in reverse order, then every word again
// with its stress elsewhere (asking off: the stored form stays).
TEST(PathologicalSlow, StressDataOfAMillionLines) {
  CPlacementRun run;
  CSettingsGuard guard;
  g_Settings.m_askStresses = 0;
  CTempDir dir;
  const std::string letters = W("бвгдклмнпрст");
  const auto word = [&](int n, bool first) {
    std::string w = first ? W("*о") : W("о");
    for (int k = 0; k < 6; ++k, n /= 12) {
      w += letters[static_cast<std::size_t>(n % 12)];
    }
    return w + (first ? W("а") : W("*а"));
  };
  std::string bytes;
  for (int n = 499'999; n >= 0; --n) {
    bytes += word(n, true) + "\r\n";
  }
  for (int n = 0; n < 500'000; ++n) {
    bytes += word(n, false) + "\n";
  }
  const auto path = dir / "StressData.txt";
  WriteBytes(path, bytes);
  CStressDatabase database;
  database.Load(path, run.Questions(RuleOptions()));
  ASSERT_EQ(database.GetEntries().size(), 500'000U);
  EXPECT_EQ(database.GetEntries().front().m_marked, word(0, true));
  ASSERT_TRUE(database.Save());
  CStressDatabase again;
  again.Load(path, run.Questions(RuleOptions()));
  EXPECT_EQ(again.GetFileBytes(), ReadBytes(path));
}

}  // namespace
