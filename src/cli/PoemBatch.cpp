/*
 * Builds the list of poems for a run over many files, fetches their bytes and shows how far the
 * run has come. CollectPoemFiles expands folders and reads the list file. ReadBatchInput reads
 * standard input once, if it is named, and has to run before ReadBatchBytes, which hands out that
 * copy or reads a file. CBatchProgress keeps one line on the error stream, redrawn in place by
 * Done and cleared by Wipe; BeforeRow clears it for a row that shares the terminal.
 */
#include "cli/PoemBatch.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <system_error>
#include <vector>

#include "app/Messages.h"
#include "cli/CliCommand.h"
#include "common/PathText.h"
#include "common/TextEncoding.h"
#include "common/ThreadRoom.h"
#include "stress/Lexicon.h"
#include "stress/LexiconAnswers.h"

namespace {

// Poem.TXT passes; a file named just .txt does not, as its path has no extension.
bool IsTextFile(const std::filesystem::path& path) {
  std::string extension = Utf8FromPath(path.extension());
  std::transform(extension.begin(), extension.end(), extension.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return extension == ".txt";
}

// Every *.txt below folder, sorted by their paths' bytes, so that a run gives
// the same order on every machine. What cannot be read below it (a folder
// without permission, a *.txt that is no regular file, a dangling link) is
// said on standard error and makes the batch incomplete; a folder link is not
// followed.
void WalkFolder(const std::filesystem::path& folder, CCliIo& io, std::vector<std::string>& found, bool& incomplete) {
  std::error_code error;
  std::filesystem::directory_iterator it(folder, error);
  // A failure to open or advance ends the loop and is reported after it; the files found so far
  // are kept.
  for (; !error && it != std::filesystem::directory_iterator(); it.increment(error)) {
    const std::filesystem::path& path = it->path();
    std::error_code typeError;
    // symlink_status looks at the link itself, so a link to a folder is no directory here and
    // cannot lead the walk in a circle.
    const std::filesystem::file_status own = it->symlink_status(typeError);
    if (std::filesystem::is_directory(own)) {
      WalkFolder(path, io, found, incomplete);
      continue;
    }
    if (!IsTextFile(path)) {
      continue;
    }
    // This test does follow links: a link to a regular file is taken.
    if (it->is_regular_file(typeError)) {
      found.push_back(Utf8FromPath(path));
      continue;
    }
    PrintError(
        io, "пропущен " + Utf8FromPath(path) + ": " +
                (std::filesystem::is_symlink(own) && !it->exists(typeError) ? "ссылка в никуда" : "не обычный файл"));
    incomplete = true;
  }
  if (error) {
    PrintError(io, "не удалось прочитать папку " + Utf8FromPath(folder) + ": " + ErrorText(error) +
                       "; стихотворения в ней пропущены");
    incomplete = true;
  }
}

bool AddFolder(const std::string& folder, CCliIo& io, std::vector<std::string>& files, bool& incomplete) {
  std::vector<std::string> found;
  bool missed = false;
  WalkFolder(PathFromUtf8(folder), io, found, missed);
  incomplete = incomplete || missed;
  if (found.empty()) {
    // When something was missed, its error line is already out, and saying there are no *.txt
    // files might be untrue.
    if (!missed) {
      PrintError(io, "в папке " + folder + " нет ни одного файла *.txt");
    }
    return false;
  }
  // Sorted within this folder only; the operands keep the order they were given in.
  std::sort(found.begin(), found.end());
  files.insert(files.end(), std::make_move_iterator(found.begin()), std::make_move_iterator(found.end()));
  return true;
}

// Rounds before splitting: 59.6 gives 1:00, 125 gives 2:05, 3725 gives 1:02:05.
std::string Clock(double seconds) {
  const long total = std::lround(seconds);
  std::ostringstream out;
  if (total >= 3600) {
    out << total / 3600 << ':' << (total / 60 % 60 < 10 ? "0" : "") << total / 60 % 60;
  } else {
    out << total / 60;
  }
  out << ':' << (total % 60 < 10 ? "0" : "") << total % 60;
  return out.str();
}

}  // namespace

CLexiconAnswers* ThreadLexiconAnswers(const CStressDatabase* place) {
  if (place == nullptr) {
    return nullptr;
  }
  return &ThreadRoom<CLexiconAnswers>([] { return std::make_unique<CLexiconAnswers>(CLexicon::Get()); });
}

// A failed read is kept in the result and surfaces when ReadBatchBytes is asked for "-".
CBatchInput ReadBatchInput(const std::vector<std::string>& names, std::istream& in) {
  CBatchInput input;
  if (std::find(names.begin(), names.end(), "-") != names.end()) {
    input.read = ReadCheckedInput("-", true, in, input.bytes, input.error);
  }
  return input;
}

bool ReadBatchBytes(const std::string& name, const CBatchInput& input, std::string& bytes, std::string& error) {
  if (name == "-") {
    error = input.error;
    bytes = input.bytes;
    return input.read;
  }
  // ReadCheckedInput uses the stream only for "-", so an empty one will do.
  std::istringstream none;
  return ReadCheckedInput(name, true, none, bytes, error);
}

bool CollectPoemFiles(const std::vector<std::string>& operands, const std::string& listFile, CCliIo& io,
                      std::vector<std::string>& files, bool* incomplete) {
  bool missed = false;
  for (const std::string& operand : operands) {
    std::error_code error;
    // A name that does not exist is not a folder either: it goes into the list, and the error
    // comes when it is read.
    if (operand != "-" && std::filesystem::is_directory(PathFromUtf8(operand), error)) {
      if (!AddFolder(operand, io, files, missed)) {
        return false;
      }
    } else {
      files.push_back(operand);
    }
  }
  if (incomplete != nullptr) {
    *incomplete = missed;
  }
  if (listFile.empty()) {
    return true;
  }
  if (listFile == "-" && std::find(files.begin(), files.end(), "-") != files.end()) {
    PrintError(io, "стандартный ввод не может дать и список файлов, и стихотворение");
    return false;
  }
  std::string bytes;
  if (!ReadNamedInput(listFile, false, io, bytes)) {
    return false;
  }
  // Notepad and PowerShell begin a UTF-8 list with a byte-order mark.
  std::string_view names(bytes);
  SkipByteOrderMark(names);
  // A list with NUL bytes is one name before each NUL, as find -print0 writes it.
  const char separator = names.find('\0') != std::string_view::npos ? '\0' : '\n';
  std::istringstream list{std::string(names)};
  std::string name;
  while (std::getline(list, name, separator)) {
    // A list with CRLF line ends leaves a carriage return on the name; in a NUL-separated list it
    // belongs to the name.
    if (separator == '\n' && !name.empty() && name.back() == '\r') {
      name.pop_back();
    }
    if (name.empty()) {
      continue;
    }
    if (name == "-") {
      PrintError(io, "в списке файлов назван стандартный ввод");
      return false;
    }
    // Names from the list are added as they are: a folder is not expanded here.
    files.push_back(name);
  }
  return true;
}

CBatchProgress::CBatchProgress(std::ostream& err, bool enabled, std::size_t total, std::ostream* rows)
    : m_err(err), m_enabled(enabled && total > 1), m_total(total), m_rows(rows) {}

CBatchProgress::~CBatchProgress() { Wipe(); }

void CBatchProgress::Wipe() {
  if (m_enabled && m_width > 0) {
    m_err << '\r' << std::string(m_width, ' ') << '\r' << std::flush;
    // Width 0 also lets the next Done draw at once, without the 100 ms wait.
    m_width = 0;
  }
}

void CBatchProgress::BeforeRow() {
  if (m_rows != nullptr) {
    Wipe();
  }
}

void CBatchProgress::Done(std::size_t done) {
  if (!m_enabled) {
    return;
  }
  if (m_rows != nullptr) {
    // Buffered rows have to reach the terminal before the progress line is drawn after them.
    m_rows->flush();
  }
  const auto now = std::chrono::steady_clock::now();
  // Time runs from the first call, so the work before it does not count in the pace.
  if (m_firstDone == 0) {
    m_firstDone = done;
    m_first = now;
  }
  if (done < m_total && m_width > 0 && now - m_shown < std::chrono::milliseconds(100)) {
    return;
  }
  m_shown = now;
  std::ostringstream line;
  line << "стихотворений: " << done << " из " << m_total;
  // A pace needs a few poems and a little time.
  constexpr std::size_t kPacePoems = 4;
  const double spent = std::chrono::duration<double>(now - m_first).count();
  // With the first call at 1 of 25 and 5 done 2 seconds later, each takes 2 / 4 = 0.5 s and the 20
  // left give 0:10. The distance of 4 also keeps the divisor above 0.
  if (done < m_total && done >= m_firstDone + kPacePoems && spent >= 0.5) {
    const double each = spent / static_cast<double>(done - m_firstDone);
    line << ", осталось " << Clock(each * static_cast<double>(m_total - done));
  }
  std::string text = line.str();
  // Columns on the terminal: the characters, not the bytes of their UTF-8.
  const auto width = static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  // Spaces cover what a longer earlier line left behind.
  if (width < m_width) {
    text += std::string(m_width - width, ' ');
  }
  m_width = std::max(m_width, width);
  m_err << '\r' << text << std::flush;
}
