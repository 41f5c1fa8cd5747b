/*
 * Holds the steps that commands share: checking arguments, loading settings and the dictionary,
 * writing the result and wording warnings. ParseCommand, ParseJobs, LoadSettings and
 * WriteNamedOutput print their own error line, so a caller only has to return an exit status.
 * ParseCommand comes first, since ParseJobs and LoadSettings look options up in the arguments it
 * parsed.
 */
#include "cli/CliCommand.h"

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <thread>

#include "app/Messages.h"
#include "app/UserFiles.h"
#include "common/Archive.h"
#include "common/Settings.h"
#include "common/TextFile.h"
#include "stress/StressDatabase.h"

int ParseCommand(const std::vector<std::string>& args, const std::vector<CCliOption>& options, std::string_view usage,
                 const std::string& operandError, CCliIo& io, CCommandLine& line, bool manyOperands) {
  std::string error;
  if (!line.args.Parse(args, options, error)) {
    PrintError(io, error);
    io.err << usage;
    return kExitUsage;
  }
  // Help is answered before the operands are counted, so that check --help works without a POEM.
  if (line.args.Has("help")) {
    io.out << usage;
    return kExitOk;
  }
  const std::size_t operands = line.args.Positional().size();
  const bool listed = manyOperands && line.args.Has("files-from");
  if ((operands == 0 && !listed) || (operands > 1 && !manyOperands)) {
    PrintError(io, operandError);
    io.err << usage;
    return kExitUsage;
  }
  // An empty file name would fail only once the work is done.
  for (const char* file : {"output", "dict", "settings", "files-from"}) {
    // Has is false for an option the command does not declare, so one list serves commands with
    // different options.
    if (line.args.Has(file) && line.args.Value(file).empty()) {
      // file is a const char*: comparing it with a string_view compares the text, where == with a
      // literal would compare addresses. dict is shown as --dict, output as -o.
      PrintError(io, std::string(file == std::string_view("output") ? "-o" : "--") +
                         (file == std::string_view("output") ? "" : file) + ": нужно имя файла, а не пустая строка");
      return kExitUsage;
    }
  }
  line.encoding = CTextEncoding::Auto;
  if (line.args.Has("encoding") && !ParseEncoding(line.args.Value("encoding"), line.encoding)) {
    PrintError(io, "неизвестная кодировка " + line.args.Value("encoding"));
    return kExitUsage;
  }
  return -1;
}

bool ParseJobs(const CCliArgs& args, CCliIo& io, unsigned& threads) {
  // hardware_concurrency may return 0 when the number is not known; at least one thread is kept.
  threads = std::max(1U, std::thread::hardware_concurrency());
  if (!args.Has("jobs")) {
    return true;
  }
  const std::string& value = args.Value("jobs");
  // The length and digit tests run before std::stoi, which would throw on letters or an
  // overflowing number. 0 and 0000 fail the last test; 007 passes as 7.
  if (value.empty() || value.size() > 4 || value.find_first_not_of("0123456789") != std::string::npos ||
      std::stoi(value) < 1) {
    PrintError(io, "-j: число потоков от 1 до 9999, а не " + value);
    return false;
  }
  threads = static_cast<unsigned>(std::stoi(value));
  return true;
}

bool LoadSettings(const CCliArgs& args, CCliIo& io, CSettings& settings) {
  // A failure to load the default file is reported but not fatal; a FILE named by the user that
  // cannot be read makes the result false.
  if (!args.Has("settings")) {
    std::error_code error;
    if (!settings.Load(CurrentFolderFile(kOptionsFileName), error)) {
      PrintError(
          io, "не удалось прочитать " + settings.m_path + ": " + ErrorText(error) + "; взяты настройки по умолчанию");
    }
    return true;
  }
  const std::string path = args.Value("settings");
  std::string bytes;
  // false skips the text check: these bytes go to an archive, not to a reader of text.
  if (!ReadNamedInput(path, false, io, bytes)) {
    return false;
  }
  CArchive ar(bytes);
  settings.Serialize(ar);
  return true;
}

bool WriteNamedOutput(const std::string& name, std::string_view bytes, CCliIo& io) {
  std::error_code error;
  if (WriteOutput(name, io.out, bytes, error)) {
    return true;
  }
  PrintError(io, "не удалось записать " + (name == "-" ? std::string(kStandardOutput) : name) + ": " +
                     WriteFailureReason(name, error));
  return false;
}

std::string UsageText(std::string_view synopsis, std::string_view description) {
  std::string usage = "Usage: ritmovid-cli ";
  usage += synopsis;
  usage += "\n\n";
  usage += description;
  return usage;
}

void LoadCheckDictionary(CStressDatabase& dictionary) {
  dictionary.Load(CurrentFolderFile(kDictionaryFileName), nullptr);
}

void WarnUnmarkedLines(int unmarked, CCliIo& io) {
  if (unmarked > 0) {
    io.err << "ritmovid-cli: строк без единого знака ударения: " << unmarked
           << ", они прочитаны как безударные; --place сначала расставит ударения\n";
  }
}

// 111 poems take the plural: 111 % 10 is 1, but 111 % 100 is 11. 21 passes both tests and takes
// the singular.
void WarnUnmarkedLines(int unmarked, int poems, CCliIo& io) {
  if (unmarked > 0) {
    // в 1 и в 21 стихотворении, в 2 и в 11 стихотворениях
    const bool one = poems % 10 == 1 && poems % 100 != 11;
    io.err << "ritmovid-cli: строк без единого знака ударения: " << unmarked << " в " << poems
           << (one ? " стихотворении" : " стихотворениях")
           << ", они прочитаны как безударные; --place сначала расставит ударения\n";
  }
}
