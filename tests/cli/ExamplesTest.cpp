// The example poems as data: each examples/NAME.txt has its analysis stored in
// examples/NAME.scan.json, and a few their report in examples/NAME.report.htm.
// Both the library and the executable must give exactly those bytes.
// RITMOVID_UPDATE_EXAMPLES=1 writes the stored files anew from the library.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <vector>

#include "ToolProcess.h"
#include "cli/CliCommands.h"
#include "cli/CliText.h"
#include "common/LineSource.h"
#include "common/Settings.h"
#include "meter/AnalysisDriver.h"
#include "report/HtmlReport.h"
#include "report/JsonReport.h"
#include "support/TempDir.h"
#include "support/TestSupport.h"
#include "verse/Poem.h"

namespace fs = std::filesystem;

namespace {

const fs::path kExamples = RITMOVID_EXAMPLES;

std::vector<std::string> ExampleNames() {
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(kExamples)) {
    if (entry.path().extension() == ".txt") {
      names.push_back(entry.path().stem().string());
    }
  }
  std::sort(names.begin(), names.end());
  return names;
}

bool Updating() {
  const char* value = std::getenv("RITMOVID_UPDATE_EXAMPLES");
  return value != nullptr && std::string(value) == "1";
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) {
    lines.push_back(line);
  }
  return lines;
}

// The lines that differ, "-" expected and "+" actual; JSON is laid out one
// value a line first so that the difference stands out.
std::string Diff(const std::string& expected, const std::string& actual) {
  const auto layout = [](const std::string& text) {
    const auto json = nlohmann::ordered_json::parse(text, nullptr, false);
    return json.is_discarded() ? text : json.dump(1);
  };
  const std::vector<std::string> a = Lines(layout(expected));
  const std::vector<std::string> b = Lines(layout(actual));
  std::ostringstream out;
  for (std::size_t i = 0; i < std::max(a.size(), b.size()); ++i) {
    const std::string* left = i < a.size() ? &a[i] : nullptr;
    const std::string* right = i < b.size() ? &b[i] : nullptr;
    if (left != nullptr && right != nullptr && *left == *right) {
      continue;
    }
    out << "line " << i + 1 << ":\n";
    if (left != nullptr) {
      out << "- " << *left << '\n';
    }
    if (right != nullptr) {
      out << "+ " << *right << '\n';
    }
  }
  return out.str();
}

// What the library gives for an example: its scan line and its report with
// every option on, as a missing Settings.dat leaves them.
struct CLibraryResult {
  std::string scan;
  std::string report;
};

CLibraryResult Library(const std::string& name) {
  const std::string text = DecodeText(ReadBytes(kExamples / (name + ".txt")), CTextEncoding::Auto);
  CLibraryResult result;
  CPoem poem;
  EXPECT_FALSE(poem.ReadText(CTextLines(text)).IsRefused()) << name;
  result.scan = BuildJsonReport(poem, AnalysePoem(poem)) + "\n";
  result.report = CheckPoem(poem, CSettings());
  return result;
}

void ExpectStored(const fs::path& stored, const std::string& actual, const std::string& who) {
  if (Updating()) {
    WriteBytes(stored, actual);
    return;
  }
  const std::string expected = ReadBytes(stored);
  EXPECT_EQ(expected, actual) << who << " differs from " << stored.filename().string() << ":\n"
                              << Diff(expected, actual);
}

TEST(Examples, ScanOfEveryExampleEqualsItsStoredJson) {
  const std::vector<std::string> names = ExampleNames();
  ASSERT_GE(names.size(), 7U);
  const CTempDir dir;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const fs::path stored = kExamples / (name + ".scan.json");
    ExpectStored(stored, Library(name).scan, "the library");
    const CProcess tool = RunTool(dir, "scan '" + (kExamples / (name + ".txt")).string() + "'");
    EXPECT_EQ(tool.status, 0) << tool.err;
    ExpectStored(stored, tool.out, "ritmovid-cli scan");
  }
}

TEST(Examples, ReportsEqualTheStoredPages) {
  const CTempDir dir;
  for (const std::string name : {"iamb-missing-syllable", "dolnik"}) {
    SCOPED_TRACE(name);
    const fs::path stored = kExamples / (name + ".report.htm");
    ExpectStored(stored, Library(name).report, "the library");
    // No Settings.dat in dir: every option is on.
    const CProcess tool = RunTool(dir, "check '" + (kExamples / (name + ".txt")).string() + "' -o -");
    EXPECT_EQ(tool.status, 0) << tool.err;
    ExpectStored(stored, tool.out, "ritmovid-cli check");
  }
}

}  // namespace
