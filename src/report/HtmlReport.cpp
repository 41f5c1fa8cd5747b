// The HTML report: borderless tables of coloured monospaced cells, cp1251,
// CR LF line ends. Texts from the poem are escaped; everything else is written
// as it stands.
#include "report/HtmlReport.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/Cp1251.h"
#include "common/Settings.h"
#include "common/TextFile.h"
#include "meter/AnalysisDriver.h"
#include "meter/Clausula.h"
#include "meter/MetreFormula.h"
#include "meter/PoemSize.h"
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
  // The literals here are UTF-8 while the page is cp1251, so each is converted before use.
  // Appended unconverted, they would be unreadable in the page.
  std::string nothingToCheck = Cp1251FromUtf8("Нечего проверять...");
  std::string syllables = Cp1251FromUtf8("Слогов");
  std::string stresses = Cp1251FromUtf8("Ударных");
  std::string scheme = Cp1251FromUtf8("Схема");
  std::string notRecognised = Cp1251FromUtf8("Структура строфы не распознана");
  // Joined straight to its neighbours, hence the leading hyphen and the trailing space: 4 stresses
  // give "4-стопный " and the foot name follows.
  std::string feet = Cp1251FromUtf8("-стопный ");
  std::string inLine = Cp1251FromUtf8("В строке: ");
  std::string shouldBe = Cp1251FromUtf8("Должно быть: ");
  std::string syllableCount = Cp1251FromUtf8(" слогов");
  std::string missing = Cp1251FromUtf8("ДО");
  std::string noErrors = Cp1251FromUtf8("Ошибок нет");
  std::string rhymes = Cp1251FromUtf8("Рифмы и окончания строк");
  std::string rhyme = Cp1251FromUtf8("Рифма");
  std::string ending = Cp1251FromUtf8("Окончание");
  std::string profile = Cp1251FromUtf8("Ударность сильных мест по позициям строфы");
  std::string boldLegend = Cp1251FromUtf8("Жирным — сильные места размера");
};

// Converted at the first call and shared by later reports; the language makes this initialisation
// happen once even with several threads.
const CReportTexts& Texts() {
  static const CReportTexts texts;
  return texts;
}

void OpenTable(std::string& page) { (page += "<table border=0 cellpadding=1 cellspacing=1 >") += kCrLf; }
void CloseTable(std::string& page) { (page += "</table>") += kCrLf; }
void OpenRow(std::string& page) { (page += "<tr>") += kCrLf; }
void CloseRow(std::string& page) { (page += "</tr>") += kCrLf; }

// Results and stanza positions are read through these, so that an analysis
// that lacks one (not of this poem) reads as empty.
const CLineAnalysisRes& ResultAt(const CPoemAnalysis& analysis, int k) {
  // Static, because a reference to it is returned and must stay valid after the call.
  static const CLineAnalysisRes empty;
  // The sign is tested before the cast: a negative k would become a huge index.
  return k >= 0 && static_cast<std::size_t>(k) < analysis.m_lineResults.size()
             ? analysis.m_lineResults[static_cast<std::size_t>(k)]
             : empty;
}

const CObjSizeCounter& PositionAt(const CPoemAnalysis& analysis, int j) {
  static const CObjSizeCounter empty;
  return j >= 0 && static_cast<std::size_t>(j) < analysis.m_stanzaSizes.size()
             ? analysis.m_stanzaSizes[static_cast<std::size_t>(j)]
             : empty;
}

}  // namespace

// The text goes in as HTML, so a caller with text from the poem escapes it first, and markup such
// as STRONG can pass through. With perChar each byte is wrapped separately, which suits patterns,
// schemes and digits; an escaped "&lt;" would be torn into four runs.
void AppendCell(std::string& page, const std::string& text, const std::string& colour, bool perChar) {
  page += "<td>";
  if (!perChar) {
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

namespace {

// The page being built and what every step reads.
struct CReportPage {
  // BuildHtmlReport fills this struct by position, so a member added or moved here has to be
  // matched there.
  const CPoem& poem;
  const CPoemAnalysis& analysis;
  const CSettings& options;
  const CReportTexts& texts;
  int most;          // syllables of the longest line
  std::string page;  // the piece being written
  // The pieces written before it. A long page is built in pieces and joined
  // once, so that it is never copied whole while it grows.
  std::vector<std::string> pieces;
  // The sum of the sizes in pieces, kept so that Join can reserve the whole page at once.
  std::size_t piecesSize = 0;

  // Called between rows: sets a full piece aside.
  void Spill() {
    // A piece is full at 1 MiB, 1048576 bytes. Below that the call does nothing, so it is cheap
    // enough to make after each row.
    constexpr std::size_t kPiece = std::size_t{1} << 20;
    if (page.size() < kPiece) {
      return;
    }
    piecesSize += page.size();
    pieces.push_back(std::move(page));
    // A moved-from string has an unspecified value, so a fresh one is assigned before writing goes
    // on.
    page = std::string();
    // The extra eighth, 131072 bytes, leaves room for the row that crosses the limit, so the
    // buffer seldom has to grow for it.
    page.reserve(kPiece + kPiece / 8);
  }
  // The whole page, each piece freed once it is copied.
  std::string Join() {
    // A page that never filled a piece is handed over without a copy. Either way the content is
    // given away, so this is the last call on the page.
    if (pieces.empty()) {
      return std::move(page);
    }
    std::string whole;
    whole.reserve(piecesSize + page.size());
    for (std::string& piece : pieces) {
      whole += piece;
      // Swapping with a temporary releases the buffer at once, where clear() would keep its
      // capacity. The pieces shrink away as the whole fills up.
      std::string().swap(piece);
    }
    whole += page;
    return whole;
  }

  void Cell(const std::string& text, const std::string& colour, int perChar) {
    AppendCell(page, text, colour, perChar != 0);
  }
  // A row of one cell.
  void Row(const std::string& text, const std::string& colour) {
    OpenRow(page);
    Cell(text, colour, 0);
    CloseRow(page);
  }
};

// The stress profile as a curve, the way students of verse read it: one
// point per strong place, 100% at the top; an inline SVG without script.
void AppendProfileChart(std::string& page, const std::vector<int>& shares) {
  constexpr int kStep = 16;
  constexpr int kHeight = 28;
  // At least one step wide, so an empty profile still gets a drawing of 16 pixels instead of one
  // of zero width.
  const int width = kStep * static_cast<int>(std::max<std::size_t>(shares.size(), 1));
  std::string points;
  std::string dots;
  for (std::size_t i = 0; i < shares.size(); ++i) {
    // Each point stands in the middle of its step: the first at 8, the second at 24.
    const std::string x = IntToString(kStep / 2 + kStep * static_cast<int>(i));
    // SVG counts y downwards. With 4 pixels kept free above and below, 20 remain for the scale:
    // 100 gives 4, 0 gives 24, and 75 gives 24 - 15 = 9. The dashed line at 4 and the solid one at
    // 24 mark these two ends, so the margins must change together.
    const std::string y = IntToString(kHeight - 4 - std::clamp(shares[i], 0, 100) * (kHeight - 8) / 100);
    if (i > 0) {
      points += ' ';
    }
    points.append(x).append(",").append(y);
    dots.append("<circle cx=\"").append(x).append("\" cy=\"").append(y).append("\" r=\"2\" fill=\"Blue\"/>");
  }
  const std::string w = IntToString(width);
  page += "<td><svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + w + "\" height=\"" + IntToString(kHeight) +
          "\" viewBox=\"0 0 " + w + " " + IntToString(kHeight) + "\">";
  page += "<line x1=\"0\" y1=\"4\" x2=\"" + w + "\" y2=\"4\" stroke=\"Silver\" stroke-dasharray=\"2,2\"/>";
  page += "<line x1=\"0\" y1=\"" + IntToString(kHeight - 4) + "\" x2=\"" + w + "\" y2=\"" + IntToString(kHeight - 4) +
          "\" stroke=\"Silver\"/>";
  // The dots come after the curve and so lie on top of it. With a single share the polyline has
  // one point and draws nothing; the dot still shows the value.
  page += "<polyline points=\"" + points + "\" fill=\"none\" stroke=\"Blue\"/>" + dots + "</svg></td>";
  page += kCrLf;
}

void WriteHead(std::string& page) {
  for (const char* tag : {"<html>", "<head>", "<title>HTML</title>", "</head>", "<body>"}) {
    (page += tag) += kCrLf;
  }
}

void WriteFoot(std::string& page) {
  (page += "</body>") += kCrLf;
  (page += "</html>") += kCrLf;
}

// Must produce the same columns as WriteVerseRow, or the headings drift away from the counts below
// them. Split syllables take a cell each plus a separator between neighbours: 3 syllables make 5
// cells. Unsplit text takes one.
void WriteHeadingRow(CReportPage& r) {
  OpenRow(r.page);
  if (r.options.m_splitSyllables != 0) {
    for (int i = 0; i < r.most; ++i) {
      r.Cell(" ", kBlack, 0);
      if (i != r.most - 1) {
        r.Cell(" ", kBlack, 0);
      }
    }
  } else {
    r.Cell(" ", kBlack, 0);
  }
  r.Cell("...", kWhite, 0);
  r.Cell(r.texts.syllables, kBlue, 0);
  // Each optional column adds a spacer and a heading here, and WriteVerseRow adds a blank and a
  // value under the same option.
  if (r.options.m_countStresses != 0) {
    r.Cell("...", kWhite, 0);
    r.Cell(r.texts.stresses, kBlue, 0);
  }
  if (r.options.m_drawScheme != 0) {
    r.Cell("...", kWhite, 0);
    r.Cell(r.texts.scheme, kBlue, 0);
  }
  CloseRow(r.page);
}

// The syllables of a recognised line: where the pattern expects a stress in
// bold, "||" between feet.
void WriteSyllablesAgainstPattern(CReportPage& r, const CObjLine& line, const std::string& pattern) {
  const std::size_t length = pattern.size();
  std::size_t p = 0;
  // Past the end, and so for an empty pattern too, this gives a zero character, which matches
  // neither "/" nor "|": the syllables stay plain with single bars.
  const auto at = [&](std::size_t index) { return index < length ? pattern[index] : '\0'; };
  // Wraps to the start, so a row with more cells than the pattern has syllables goes on with the
  // pattern from its beginning.
  const auto advance = [&] {
    if (++p >= length) {
      p = 0;
    }
  };
  // Runs to the longest line's count, not this line's, so that all rows have equally many cells.
  // With the pattern "./|./" the four syllables come out plain, bold, "||", plain, bold.
  for (int i = 0; i < r.most; ++i) {
    // Escaped before the STRONG tags are put around it; escaping afterwards would print the tags
    // as text.
    const std::string syllable = EscapeHtml(line.GetSyllable(i));
    r.Cell(at(p) == '/' ? "<STRONG>" + syllable + "</STRONG>" : syllable, kBlack, 0);
    if (i == r.most - 1) {
      break;
    }
    advance();
    // A bar in the pattern is no syllable. It is shown as the foot boundary and then stepped over,
    // so that p is on a syllable again when the loop continues.
    if (at(p) == '|') {
      r.Cell("||", kSilver, 0);
      advance();
    } else {
      r.Cell("|", kSilver, 0);
    }
  }
}

void WriteVerseRow(CReportPage& r, const CObjLine& line, const CLineAnalysisRes& result) {
  if (r.options.m_splitSyllables == 0) {
    r.Cell(EscapeHtml(line.GetText()), kBlack, 0);
  } else if (!r.analysis.m_recognised) {
    for (int i = 0; i < r.most; ++i) {
      r.Cell(EscapeHtml(line.GetSyllable(i)), kBlack, 0);
      if (i != r.most - 1) {
        r.Cell(" | ", kSilver, 0);
      }
    }
  } else {
    WriteSyllablesAgainstPattern(r, line, result.m_pattern);
  }
  r.Cell(" ", kBlack, 0);
  r.Cell(IntToString(result.m_syllableCount), kBlack, 1);
  if (r.options.m_countStresses != 0) {
    r.Cell(" ", kBlack, 0);
    // Counts the "/" of the line's own scheme, not of the pattern, so the number tells what the
    // line has and not what the metre expects.
    const auto stressed = std::count(result.m_lineScheme.begin(), result.m_lineScheme.end(), '/');
    r.Cell(IntToString(static_cast<int>(stressed)), kBlack, 1);
  }
  if (r.options.m_drawScheme != 0) {
    r.Cell(" ", kBlack, 0);
    r.Cell(result.m_lineScheme, kBlack, 1);
  }
}

// The table of every line with its syllables, counts and scheme.
void WriteLinesTable(CReportPage& r) {
  OpenTable(r.page);
  WriteHeadingRow(r);
  // k numbers verse lines alone, because the results hold one entry per verse line. For verse,
  // title, verse the results used are 0 and 1. Starting at -1 lets it be raised before use.
  int k = -1;
  for (const auto& line : r.poem.m_lines) {
    OpenRow(r.page);
    if (line->IsVerse() == 0) {
      r.Cell(EscapeHtml(line->GetText()), kBlack, 0);
      r.Cell("...", kWhite, 0);
    } else {
      ++k;
      WriteVerseRow(r, *line, ResultAt(r.analysis, k));
    }
    CloseRow(r.page);
    r.Spill();
  }
  r.Row(" ", kWhite);
  CloseTable(r.page);
}

void WriteNotRecognised(CReportPage& r) {
  OpenTable(r.page);
  r.Row("...", kWhite);
  r.Row(r.texts.notRecognised, kRed);
  r.Row("...", kWhite);
  CloseTable(r.page);
}

// The metre: one line when every position has the same stresses, else a row
// per stanza position.
void WriteMetreTable(CReportPage& r) {
  const CPoemAnalysis& analysis = r.analysis;
  OpenTable(r.page);
  r.Row("...", kWhite);
  // When all positions agree, position 0 speaks for the whole stanza and the rows below show bare
  // patterns. Otherwise each row names its own stresses and foot.
  if (analysis.m_sameStresses) {
    const CObjSizeCounter& s = PositionAt(analysis, 0);
    r.Row(IntToString(s.m_stresses) + r.texts.feet + s.m_footName, kBlue);
  } else {
    r.Row("...", kWhite);
  }
  for (int j = 0; j < analysis.m_stanzaLength; ++j) {
    OpenRow(r.page);
    // Line j of the poem stands at position j of the first stanza, so the patterns come from the
    // first line results, while the stresses and the foot come from the stanza positions.
    r.Cell(ResultAt(analysis, j).m_pattern, kBlack, 1);
    if (!analysis.m_sameStresses) {
      const CObjSizeCounter& s = PositionAt(analysis, j);
      r.Cell(" ", kWhite, 0);
      r.Cell(IntToString(s.m_stresses) + r.texts.feet, kBlue, 0);
      r.Cell(s.m_footName, kBlue, 0);
    }
    CloseRow(r.page);
    r.Spill();
  }
  CloseTable(r.page);
}

// The line's syllables set against its corrected scheme: "ДО" where one is
// missing, "..." where one is too many.
void WriteAlignedSyllables(CReportPage& r, const CObjLine& line, const CLineAnalysisRes& result) {
  const std::string& a = result.m_lineScheme;
  // The line's scheme has no foot bars, so they are removed here as well; after that an index in
  // either string is a syllable number.
  const std::string b = RemoveBars(result.m_corrected);
  const std::size_t lengthA = a.size();
  const std::size_t lengthB = b.size();
  std::size_t x = 0;
  std::size_t y = 0;
  for (int s = 0; s < r.most; ++s) {
    const bool match = x < lengthA && y < lengthB && a[x] == b[y];
    // The line is too short: y moves at every step and x on a match. The scheme "/./" against
    // "././" gives "ДО" first and then the three syllables. A line that runs out early gets "ДО"
    // for the rest, since a match needs both indexes in range.
    if (lengthA < lengthB) {
      if (static_cast<std::size_t>(s) < lengthB) {
        if (match) {
          r.Cell(EscapeHtml(line.GetSyllable(static_cast<int>(x))), kBlack, 0);
          ++x;
        } else {
          r.Cell(r.texts.missing, kRed, 0);
        }
        ++y;
      } else {
        r.Cell(" ", kWhite, 0);
      }
    } else if (y < lengthB) {
      if (match) {
        r.Cell(EscapeHtml(line.GetSyllable(static_cast<int>(x))), kBlack, 0);
        ++y;
      } else {
        r.Cell("...", kRed, 0);
      }
      ++x;
    } else {
      r.Cell(" ", kWhite, 0);
    }
    if (s != r.most - 1) {
      r.Cell("|", kSilver, 0);
    }
  }
}

// Two rows for a line with syllables missing or too many.
void WriteLineError(CReportPage& r, const CObjLine& line, const CLineAnalysisRes& result) {
  r.Row(" ", kWhite);

  OpenRow(r.page);
  r.Cell(r.texts.inLine, kRed, 0);
  r.Cell("....", kWhite, 0);
  for (int s = 0; s < r.most; ++s) {
    r.Cell(EscapeHtml(line.GetSyllable(s)), kBlack, 0);
    if (s != r.most - 1) {
      r.Cell("|", kSilver, 0);
    }
  }
  r.Cell("....", kWhite, 0);
  r.Cell(IntToString(result.m_syllableCount) + r.texts.syllableCount, kRed, 0);
  CloseRow(r.page);

  OpenRow(r.page);
  r.Cell(r.texts.shouldBe, kRed, 0);
  r.Cell("....", kWhite, 0);
  WriteAlignedSyllables(r, line, result);
  r.Cell("....", kWhite, 0);
  r.Cell(IntToString(result.m_patternLength) + r.texts.syllableCount, kRed, 0);
  CloseRow(r.page);
}

void WriteErrorTable(CReportPage& r) {
  OpenTable(r.page);
  r.Row("...", kWhite);
  bool noErrors = true;
  // Counted as in WriteLinesTable: lines that are not verse are skipped before k is raised, or
  // later lines would be paired with the wrong results.
  int k = -1;
  for (const auto& line : r.poem.m_lines) {
    if (line->IsVerse() == 0) {
      continue;
    }
    ++k;
    const CLineAnalysisRes& result = ResultAt(r.analysis, k);
    // A corrected scheme is what marks a line as faulty; an empty one means there is nothing to
    // report.
    if (!result.m_corrected.empty()) {
      noErrors = false;
      WriteLineError(r, *line, result);
      r.Spill();
    }
  }
  r.Row(" ", kWhite);
  if (noErrors) {
    r.Row(r.texts.noErrors, kBlue);
  }
  CloseTable(r.page);
}

// The table of rhymes and line endings: every line with its rhyme letter and
// clausula, then every stanza position's pattern with its stress profile.
void WriteRhymeTable(CReportPage& r) {
  const CLineEndings& endings = r.analysis.m_endings;
  OpenTable(r.page);
  r.Row("...", kWhite);
  const CPoemFormula formula = FormulaOf(r.poem, r.analysis);
  if (const std::string summary = SummaryFormula(formula.metre, formula.rhymes); !summary.empty()) {
    r.Row(EscapeHtml(summary), kBlack);
  }
  // What the bold syllables of the lines' table mean.
  if (r.analysis.m_recognised && r.options.m_splitSyllables != 0) {
    r.Row(r.texts.boldLegend, kBlack);
  }
  r.Row(r.texts.rhymes, kBlue);
  OpenRow(r.page);
  r.Cell(" ", kBlack, 0);
  r.Cell("...", kWhite, 0);
  r.Cell(r.texts.rhyme, kBlue, 0);
  r.Cell("...", kWhite, 0);
  r.Cell(r.texts.ending, kBlue, 0);
  CloseRow(r.page);
  std::size_t k = 0;
  for (const auto& line : r.poem.m_lines) {
    OpenRow(r.page);
    r.Cell(EscapeHtml(line->GetText()), kBlack, 0);
    r.Cell("...", kWhite, 0);
    // The test against the rhyme scheme also guards the clausulae, which must be at least as long.
    // When the scheme is shorter than the poem, or empty, the remaining rows show the text alone.
    if (line->IsVerse() != 0 && k < endings.m_rhymeScheme.size()) {
      const char letter = endings.m_rhymeScheme[k];
      r.Cell(std::string(1, letter), letter == '-' ? kSilver : kBlue, 0);
      r.Cell("...", kWhite, 0);
      r.Cell(GetClausulaName(endings.m_clausulae[k]), kBlack, 0);
      ++k;
    }
    CloseRow(r.page);
    r.Spill();
  }
  r.Row(" ", kWhite);
  CloseTable(r.page);
  // Without profiles the page has no second part, and no heading is written above an empty table.
  if (endings.m_profiles.empty()) {
    return;
  }

  // The heading in a table of its own, so that the pattern column is as wide as the patterns.
  OpenTable(r.page);
  r.Row(r.texts.profile, kBlue);
  CloseTable(r.page);
  OpenTable(r.page);
  for (std::size_t j = 0; j < endings.m_profiles.size(); ++j) {
    OpenRow(r.page);
    r.Cell(PositionAt(r.analysis, static_cast<int>(j)).m_pattern, kBlack, 1);
    // Two cells for each share and then the chart, so at a position with fewer strong places the
    // chart stands further left.
    for (const int share : endings.m_profiles[j]) {
      r.Cell("...", kWhite, 0);
      r.Cell(IntToString(share) + "%", kBlack, 0);
    }
    r.Cell("...", kWhite, 0);
    AppendProfileChart(r.page, endings.m_profiles[j]);
    CloseRow(r.page);
    r.Spill();
  }
  r.Row(" ", kWhite);
  CloseTable(r.page);
}

}  // namespace

// Writes the tables in page order: the lines, then metre and faults or the notice that the stanza
// was not recognised, then the rhymes. Each Write function appends complete tables to the shared
// page, so a table can be left out without touching the others.
std::string BuildHtmlReport(const CPoem& poem, const CPoemAnalysis& analysis, const CSettings& options) {
  CReportPage r{poem, analysis, options, Texts(), 0, std::string(), {}, 0};
  WriteHead(r.page);
  // With fewer than two verse lines the page is one message, and the analysis is not read at all.
  if (poem.m_verseCount < 2) {
    OpenTable(r.page);
    r.Row(r.texts.nothingToCheck, kRed);
    CloseTable(r.page);
    WriteFoot(r.page);
    return r.Join();
  }
  // Has to be set before the first table, since it fixes the number of syllable cells in each row.
  r.most = poem.GetMaxSyllableCount();
  WriteLinesTable(r);
  // The metre and the faults are measured against the stanza's patterns, so both tables depend on
  // recognition. The table of rhymes does not, and may follow either outcome.
  if (!analysis.m_recognised) {
    WriteNotRecognised(r);
  } else {
    if (options.m_findMetre != 0) {
      WriteMetreTable(r);
    }
    if (options.m_findFaults != 0) {
      WriteErrorTable(r);
    }
  }
  if (options.m_showRhymes != 0) {
    WriteRhymeTable(r);
  }
  WriteFoot(r.page);
  return r.Join();
}

// The same option asks for the endings here and shows their table in BuildHtmlReport. A caller
// that makes the analysis itself must keep the two in step, or the table has no letters to show.
std::string CheckPoem(const CPoem& poem, const CSettings& options, const CYoReading* yo) {
  return BuildHtmlReport(poem, AnalysePoem(poem, options.m_showRhymes != 0, yo), options);
}
