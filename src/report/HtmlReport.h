#pragma once

#include <string>

class CPoem;
class CPoemAnalysis;
class CSettings;
class CYoReading;

// The report page ("Result.htm", cp1251, CR LF line ends) of a poem read by
// ReadText and its analysis, with the tables the options show. The table of
// rhymes reads the analysis' endings.
std::string BuildHtmlReport(const CPoem& poem, const CPoemAnalysis& analysis, const CSettings& options);

// One cell of the page: the text in colour, or with perChar every character a
// run of its own ("." white, "|" silver, the rest in colour).
void AppendCell(std::string& page, const std::string& text, const std::string& colour, bool perChar);

// The check of the window and the tool: the poem analysed (its endings only
// when the options show them, reading ё where yo, when given, says so), then
// its report page.
std::string CheckPoem(const CPoem& poem, const CSettings& options, const CYoReading* yo = nullptr);
