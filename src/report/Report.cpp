// The HTML report: borderless tables of coloured monospaced cells, cp1251,
// CR LF line ends. Texts from the poem are escaped; everything else is written
// as it stands.
#include <algorithm>
#include <string>

#include "common/Cp1251.h"
#include "common/Settings.h"
#include "common/TextFile.h"
#include "report/HtmlEscape.h"
#include "verse/Poem.h"

namespace {

constexpr const char* kCrLf = "\r\n";
const std::string kBlack = "Black";
const std::string kBlue = "Blue";
const std::string kRed = "Red";
const std::string kSilver = "Silver";
const std::string kWhite = "White";

// The fixed texts of the page, cp1251.
struct CReportTexts {
  std::string nothingToCheck = Cp1251FromUtf8("Нечего проверять...");
  std::string syllables = Cp1251FromUtf8("Слогов");
  std::string stresses = Cp1251FromUtf8("Ударных");
  std::string scheme = Cp1251FromUtf8("Схема");
  std::string notRecognised = Cp1251FromUtf8("Структура строфы не распознана");
  std::string feet = Cp1251FromUtf8("-стопный ");
  std::string inLine = Cp1251FromUtf8("В строке: ");
  std::string shouldBe = Cp1251FromUtf8("Должно быть: ");
  std::string syllableCount = Cp1251FromUtf8(" слогов");
  std::string missing = Cp1251FromUtf8("ДО");
  std::string noErrors = Cp1251FromUtf8("Ошибок нет");
};

// The texts are converted once, at the first call, and shared by later reports.
const CReportTexts& Texts() {
  static const CReportTexts texts;
  return texts;
}

void OpenTable(std::string& page) { (page += "<table border=0 cellpadding=1 cellspacing=1 >") += kCrLf; }
void CloseTable(std::string& page) { (page += "</table>") += kCrLf; }
void OpenRow(std::string& page) { (page += "<tr>") += kCrLf; }
void CloseRow(std::string& page) { (page += "</tr>") += kCrLf; }

// Results and stanza positions are read through these, so that a state that
// lacks one (the report built outside the analysis) reads as empty.
const CLineAnalysisRes& ResultAt(const CPoem& poem, int k) {
  // Static, so that the reference returned for a missing result stays valid after the call. The
  // index is tested for being negative before the cast, which would turn -1 into a huge number.
  static const CLineAnalysisRes empty;
  return k >= 0 && static_cast<std::size_t>(k) < poem.m_lineResults.size()
             ? poem.m_lineResults[static_cast<std::size_t>(k)]
             : empty;
}

const CObjSizeCounter& PositionAt(const CPoem& poem, int j) {
  static const CObjSizeCounter empty;
  return j >= 0 && static_cast<std::size_t>(j) < poem.m_stanzaSizes.size()
             ? poem.m_stanzaSizes[static_cast<std::size_t>(j)]
             : empty;
}

}  // namespace

// The text goes in as it is, because callers also pass markup through here. Anything taken from
// the poem must therefore have been through EscapeHtml before the call.
void CPoem::AppendCell(std::string& page, const std::string& text, const std::string& colour, int perChar) const {
  page += "<td>";
  if (perChar == 0) {
    page += "<nowrap><font size=3 color=\"";
    page += colour;
    page += "\"><tt>";
    page += text;
    page += "</tt></font></nowrap>";
  } else {
    for (const char c : text) {
      const std::string& runColour = c == '.' ? kWhite : c == '|' ? kSilver : colour;
      page += "<nowrap><font size=3 color=\"";
      page += runColour;
      page += "\"><tt>";
      page += c;
      page += "</tt></font></nowrap>";
    }
  }
  page += "</td>";
  page += kCrLf;
}

// The width of the syllable columns: the largest count among all lines, verse or not, and 0 for a
// poem without lines.
int CPoem::GetMaxSyllableCount() const {
  int most = 0;
  for (const auto& line : m_lines) {
    most = std::max(most, line->GetSyllableCount());
  }
  return most;
}

std::string CPoem::BuildReport() {
  const CReportTexts& texts = Texts();
  const CSettings& options = g_Settings;
  std::string page;
  // A row of a single cell, for headings, messages and spacing.
  const auto row = [&](const std::string& text, const std::string& colour) {
    OpenRow(page);
    AppendCell(page, text, colour, 0);
    CloseRow(page);
  };

  for (const char* tag : {"<html>", "<head>", "<title>HTML</title>", "</head>", "<body>"}) {
    (page += tag) += kCrLf;
  }
  OpenTable(page);

  // With fewer than two verse lines the page ends here, so this branch has to close the table, the
  // body and the page itself.
  if (m_verseCount < 2) {
    row(texts.nothingToCheck, kRed);
    CloseTable(page);
    (page += "</body>") += kCrLf;
    (page += "</html>") += kCrLf;
    return page;
  }

  const int most = GetMaxSyllableCount();

  // Heading row.
  OpenRow(page);
  // Each syllable has a column and so has each gap between two, which makes 2 * most - 1 empty
  // cells: 15 for most = 8. The verse rows below must write the same number of cells, or their
  // counts would no longer stand under these headings. Without the syllable option the text takes
  // a single cell.
  if (options.m_syllmake != 0) {
    for (int i = 0; i < most; ++i) {
      AppendCell(page, " ", kBlack, 0);
      if (i != most - 1) {
        AppendCell(page, " ", kBlack, 0);
      }
    }
  } else {
    AppendCell(page, " ", kBlack, 0);
  }
  AppendCell(page, "...", kWhite, 0);
  AppendCell(page, texts.syllables, kBlue, 0);
  if (options.m_stress != 0) {
    AppendCell(page, "...", kWhite, 0);
    AppendCell(page, texts.stresses, kBlue, 0);
  }
  if (options.m_scheme != 0) {
    AppendCell(page, "...", kWhite, 0);
    AppendCell(page, texts.scheme, kBlue, 0);
  }
  CloseRow(page);

  // One row per line.
  int k = -1;
  // First pass over the lines. k numbers the verse lines only; it starts at -1 and is raised
  // before use, so the first verse line reads result 0 and the lines skipped below do not shift
  // the rest.
  for (const auto& line : m_lines) {
    OpenRow(page);
    if (line->IsVerse() == 0) {
      AppendCell(page, EscapeHtml(line->GetText()), kBlack, 0);
      AppendCell(page, "...", kWhite, 0);
      CloseRow(page);
      continue;
    }
    ++k;
    const CLineAnalysisRes& r = ResultAt(*this, k);
    if (options.m_syllmake == 0) {
      AppendCell(page, EscapeHtml(line->GetText()), kBlack, 0);
    } else if (m_recognised == 0) {
      // The loop runs to most, not to the line's own count, so that shorter lines fill every
      // column. GetSyllable is therefore asked for indexes past the end of such lines and has to
      // answer them.
      for (int i = 0; i < most; ++i) {
        AppendCell(page, EscapeHtml(line->GetSyllable(i)), kBlack, 0);
        if (i != most - 1) {
          AppendCell(page, " | ", kSilver, 0);
        }
      }
    } else {
      // Syllables where the pattern expects a stress in bold; "||" between feet.
      const std::string& t = r.m_pattern;
      // p walks the pattern alongside the syllables and starts again at its end. For "-/|-/" the
      // first syllable is plain and the second bold; then the "|" gives the double bar and is
      // stepped over, the third is plain, the fourth bold, and the fifth begins the pattern anew.
      const std::size_t length = t.size();
      std::size_t p = 0;
      // An empty pattern reads as '\0' and advance keeps p at 0, so nothing is bold and the bars
      // are all single.
      const auto at = [&](std::size_t index) { return index < length ? t[index] : '\0'; };
      const auto advance = [&] {
        if (++p >= length) {
          p = 0;
        }
      };
      for (int i = 0; i < most; ++i) {
        const std::string syllable = EscapeHtml(line->GetSyllable(i));
        AppendCell(page, at(p) == '/' ? "<STRONG>" + syllable + "</STRONG>" : syllable, kBlack, 0);
        if (i == most - 1) {
          break;
        }
        advance();
        // A "|" of the pattern stands between syllables and matches none, so it takes a second
        // advance to reach the character of the next syllable.
        if (at(p) == '|') {
          AppendCell(page, "||", kSilver, 0);
          advance();
        } else {
          AppendCell(page, "|", kSilver, 0);
        }
      }
    }
    AppendCell(page, " ", kBlack, 0);
    AppendCell(page, IntToString(r.m_syllableCount), kBlack, 1);
    if (options.m_stress != 0) {
      AppendCell(page, " ", kBlack, 0);
      // Stresses are counted in the line's own scheme, not in the pattern it was matched with.
      const auto stressed = std::count(r.m_lineScheme.begin(), r.m_lineScheme.end(), '/');
      AppendCell(page, IntToString(static_cast<int>(stressed)), kBlack, 1);
    }
    if (options.m_scheme != 0) {
      AppendCell(page, " ", kBlack, 0);
      AppendCell(page, r.m_lineScheme, kBlack, 1);
    }
    CloseRow(page);
  }
  row(" ", kWhite);
  CloseTable(page);

  if (m_recognised == 0) {
    OpenTable(page);
    row("...", kWhite);
    row(texts.notRecognised, kRed);
    row("...", kWhite);
    CloseTable(page);
  } else {
    if (options.m_checksize != 0) {
      OpenTable(page);
      row("...", kWhite);
      // When all positions have the same number of stresses, one heading taken from position 0
      // serves the whole stanza; otherwise each row below names its own metre.
      if (m_sameStresses != 0) {
        const CObjSizeCounter& s = PositionAt(*this, 0);
        row(IntToString(s.m_stresses) + texts.feet + s.m_footName, kBlue);
      } else {
        row("...", kWhite);
      }
      for (int j = 0; j < m_stanzaLength; ++j) {
        OpenRow(page);
        // The patterns are those of the first m_stanzaLength verse lines of the poem, which stand
        // for the stanza.
        AppendCell(page, ResultAt(*this, j).m_pattern, kBlack, 1);
        if (m_sameStresses == 0) {
          const CObjSizeCounter& s = PositionAt(*this, j);
          AppendCell(page, " ", kWhite, 0);
          AppendCell(page, IntToString(s.m_stresses) + texts.feet, kBlue, 0);
          AppendCell(page, s.m_footName, kBlue, 0);
        }
        CloseRow(page);
      }
      CloseTable(page);
    }
    if (options.m_error != 0) {
      OpenTable(page);
      row("...", kWhite);
      bool noErrors = true;
      // The second pass numbers the verse lines afresh, in step with the first.
      k = -1;
      for (const auto& line : m_lines) {
        if (line->IsVerse() == 0) {
          continue;
        }
        ++k;
        const CLineAnalysisRes& r = ResultAt(*this, k);
        // An empty corrected scheme means there is nothing to show for this line.
        if (r.m_corrected.empty()) {
          continue;
        }
        noErrors = false;
        const std::string& a = r.m_lineScheme;
        std::string b = r.m_corrected;
        // Without the foot bars each character of b stands for one syllable, as in a, so the two
        // can be compared index by index.
        std::erase(b, '|');
        const std::size_t lengthA = a.size();
        const std::size_t lengthB = b.size();

        row(" ", kWhite);

        OpenRow(page);
        AppendCell(page, texts.inLine, kRed, 0);
        AppendCell(page, "....", kWhite, 0);
        for (int s = 0; s < most; ++s) {
          AppendCell(page, EscapeHtml(line->GetSyllable(s)), kBlack, 0);
          if (s != most - 1) {
            AppendCell(page, "|", kSilver, 0);
          }
        }
        AppendCell(page, "....", kWhite, 0);
        AppendCell(page, IntToString(r.m_syllableCount) + texts.syllableCount, kRed, 0);
        CloseRow(page);

        // The line's syllables set against the corrected scheme: "ДО" where
        // one is missing, "..." where one is too many.
        OpenRow(page);
        AppendCell(page, texts.shouldBe, kRed, 0);
        AppendCell(page, "....", kWhite, 0);
        // x is the place in the line's scheme and its syllables, y the place in the corrected
        // scheme; s only counts columns.
        std::size_t x = 0;
        std::size_t y = 0;
        for (int s = 0; s < most; ++s) {
          const bool match = x < lengthA && y < lengthB && a[x] == b[y];
          // The line is too short: y moves at each step and x only on a match. With a = "/-/" and
          // b = "-/-/" the first column has no match and shows the missing mark, then the three
          // syllables follow.
          if (lengthA < lengthB) {
            if (static_cast<std::size_t>(s) < lengthB) {
              if (match) {
                // Read at x and not at s, since the two part after the first missing syllable.
                AppendCell(page, EscapeHtml(line->GetSyllable(static_cast<int>(x))), kBlack, 0);
                ++x;
              } else {
                AppendCell(page, texts.missing, kRed, 0);
              }
              ++y;
            } else {
              AppendCell(page, " ", kWhite, 0);
            }
          } else if (y < lengthB) {
            if (match) {
              AppendCell(page, EscapeHtml(line->GetSyllable(static_cast<int>(x))), kBlack, 0);
              ++y;
            } else {
              AppendCell(page, "...", kRed, 0);
            }
            ++x;
          } else {
            AppendCell(page, " ", kWhite, 0);
          }
          if (s != most - 1) {
            AppendCell(page, "|", kSilver, 0);
          }
        }
        AppendCell(page, "....", kWhite, 0);
        // The expected length, to be read against the actual count that ends the row above.
        AppendCell(page, IntToString(r.m_patternLength) + texts.syllableCount, kRed, 0);
        CloseRow(page);
      }
      row(" ", kWhite);
      if (noErrors) {
        row(texts.noErrors, kBlue);
      }
      CloseTable(page);
    }
  }

  (page += "</body>") += kCrLf;
  (page += "</html>") += kCrLf;
  return page;
}
