#pragma once

#include <cstddef>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "app/EditorText.h"
#include "app/PoemFile.h"
#include "common/TextEncoding.h"
#include "common/TextEscape.h"

// Exit statuses of ritmovid-cli.
constexpr int kExitOk = 0;       // the command finished (an unrecognised rhythm is a result)
constexpr int kExitRefused = 1;  // the text intake refused the poem
constexpr int kExitUsage = 2;    // a usage error, or a file that cannot be read or written

// The standard streams of one run, so that tests can run commands in-process.
struct CCliIo {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
  // Whether err is a terminal that may show the progress of a long run.
  bool progress = false;
  // Whether out is that terminal too, so that its rows share it with the progress.
  bool rowsOnTerminal = false;
};

// The largest input the tool reads, far above any poem or word list; a larger
// one (or a device without end) is refused.
constexpr std::size_t kMaxInputBytes = kMaxPoemFileBytes;

// The standard streams as the messages name them.
inline constexpr std::string_view kStandardInput = "стандартный ввод";
inline constexpr std::string_view kStandardOutput = "стандартный вывод";

// Why the last read or write of a standard stream failed: the system's
// reason (errno), which the stream does not keep, or an I/O error.
std::error_code LastStreamError();

// "utf-8"/"utf8" or "cp1251"/"windows-1251" (any case); false for anything else.
bool ParseEncoding(std::string_view name, CTextEncoding& encoding);

// Reads the file name, or standard input for "-", up to kMaxInputBytes. False
// when it cannot be read, error saying why (std::errc::file_too_large past the limit).
bool ReadInput(const std::string& name, std::istream& in, std::string& bytes, std::error_code& error);

// Writes the bytes to the file name whole or not at all, or to standard output
// for "-". False when they could not be written, error saying why.
bool WriteOutput(const std::string& name, std::ostream& out, std::string_view bytes, std::error_code& error);

// Reads the file name (or "-") as ReadInput does; text refuses bytes that are
// not text (a NUL byte). On failure message names the file and says why.
bool ReadCheckedInput(const std::string& name, bool text, std::istream& in, std::string& bytes, std::string& message);
// ReadCheckedInput that writes the message as an error line.
bool ReadNamedInput(const std::string& name, bool text, CCliIo& io, std::string& bytes);

// Reads the poem of the file name (or "-") as ReadNamedInput does, keeping
// what the core cannot hold so that it can be written back.
bool ReadPoemText(const std::string& name, CTextEncoding encoding, CCliIo& io, std::optional<CEditorText>& text);

// One error line as the tool prints it: "ritmovid-cli: message", escaped for
// the terminal, and a line break.
std::string ErrorLine(const std::string& message);
// ErrorLine on standard error.
void PrintError(CCliIo& io, const std::string& message);

// Shows a message of the core (cp1251) as a "CAPTION: TEXT" line in UTF-8 on
// standard error, escaped for the terminal.
void PrintMessage(std::ostream& err, const std::string& caption, const std::string& text);
// What a refusal leaves unsaid (cp1251), as an error line after it; nothing when empty.
void PrintHint(CCliIo& io, const std::string& hint);
