// place --accents acute: the marks as books print them, read back as the same marks.
#include <gtest/gtest.h>

#include <sstream>

#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "cli/InProcess.h"
#include "support/TempDir.h"

namespace {

// Places marks in one poem twice, as stars and as acutes, and checks that the two files differ in
// notation alone: scan prints the same for both, and strip turns both back into the bytes of the
// source. The order matters, since scan and strip read the files that the two placements wrote.
TEST(Accents, AcutePlacementReadsBackAsTheSameMarks) {
  const CTempDir dir(true);
  WriteBytes(dir / "poem.txt",
             "Над речкой тихой вечер тает,\r\nЗакат горит над сонной мглой,\r\nИ птица песню допевает,\r\n"
             "И тень ложится над водой. ✓\r\n");
  const CRun stars = Invoke(RunPlace, {"poem.txt", "--no-ask", "-o", "stars.txt"});
  ASSERT_EQ(stars.status, kExitOk) << stars.err;
  const CRun acutes = Invoke(RunPlace, {"poem.txt", "--no-ask", "--accents", "acute", "-o", "acutes.txt"});
  ASSERT_EQ(acutes.status, kExitOk) << acutes.err;
  const std::string printed = ReadBytes(dir / "acutes.txt");
  EXPECT_EQ(printed.find('*'), std::string::npos);
  EXPECT_NE(printed.find("ре\xCC\x81чкой"), std::string::npos) << printed;
  // The acute is the bytes CC 81 after its vowel, where a star would stand before it. The check
  // mark, which cp1251 lacks, and the CRLF must come through too.
  EXPECT_NE(printed.find("водо\xCC\x81й. ✓\r\n"), std::string::npos) << printed;
  // The same analysis, and strip removes either form.
  EXPECT_EQ(Invoke(RunScan, {"acutes.txt"}).out, Invoke(RunScan, {"stars.txt"}).out);
  EXPECT_EQ(Invoke(RunStrip, {"acutes.txt"}).out, ReadBytes(dir / "poem.txt"));
  EXPECT_EQ(Invoke(RunStrip, {"stars.txt"}).out, ReadBytes(dir / "poem.txt"));

  const CRun wrong = Invoke(RunPlace, {"poem.txt", "--accents", "grave"});
  EXPECT_EQ(wrong.status, kExitUsage);
  EXPECT_EQ(wrong.err, "ritmovid-cli: --accents: star или acute, а не grave\n");
}

}  // namespace
