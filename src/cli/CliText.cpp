/*
 * Moves bytes between the commands and files or standard streams, and prints messages escaped for
 * the terminal. Reading is layered: ReadInput fetches bytes up to the limit, ReadCheckedInput
 * turns a failure into a message, ReadNamedInput prints it, and ReadPoemText builds the editor
 * text. Messages have to be UTF-8 before they are escaped, so PrintHint and PrintMessage convert
 * the core's cp1251 first.
 */
#include "cli/CliText.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <filesystem>
#include <iostream>

#include "common/Cp1251.h"
#include "common/PathText.h"
#include "common/TextFile.h"

namespace {

// tolower is undefined for negative values other than EOF, hence the unsigned char.
std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

// Relies on errno being set to 0 before the operation, as ReadInput and WriteOutput do; otherwise
// an older error could be reported.
std::error_code LastStreamError() { return {errno != 0 ? errno : EIO, std::generic_category()}; }

bool ParseEncoding(std::string_view name, CTextEncoding& encoding) {
  const std::string lower = Lower(name);
  if (lower == "utf-8" || lower == "utf8") {
    encoding = CTextEncoding::Utf8;
    return true;
  }
  if (lower == "cp1251" || lower == "windows-1251") {
    encoding = CTextEncoding::Cp1251;
    return true;
  }
  return false;
}

bool ReadInput(const std::string& name, std::istream& in, std::string& bytes, std::error_code& error) {
  error.clear();
  if (name != "-") {
    return ReadWholeFile(PathFromUtf8(name), bytes, error, kMaxInputBytes);
  }
  std::string read;
  errno = 0;
  try {
    char chunk[65536];
    // The last chunk may be short: read then fails although gcount is above 0. 70000 bytes come as
    // 65536 and 4464, and a third read that gets 0 ends the loop.
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
      const auto got = static_cast<std::size_t>(in.gcount());
      if (read.size() + got > kMaxInputBytes) {
        error = std::make_error_code(std::errc::file_too_large);
        return false;
      }
      read.append(chunk, got);
    }
  } catch (const std::ios_base::failure&) {
    error = LastStreamError();
    return false;
  }
  // The end of the input sets eofbit and failbit, not badbit, so bad() singles out a real read
  // error.
  if (in.bad()) {
    error = LastStreamError();
    return false;
  }
  bytes = std::move(read);
  return true;
}

bool WriteOutput(const std::string& name, std::ostream& out, std::string_view bytes, std::error_code& error) {
  error.clear();
  if (name == "-") {
    errno = 0;
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Without the flush a write error could stay hidden in the buffer until after success was
    // returned.
    out.flush();
    if (!out) {
      error = LastStreamError();
      return false;
    }
    return true;
  }
  return WriteFileAtomically(PathFromUtf8(name), bytes, error);
}

bool ReadCheckedInput(const std::string& name, bool text, std::istream& in, std::string& bytes, std::string& message) {
  const std::string shown = name == "-" ? std::string(kStandardInput) : name;
  std::error_code error;
  if (!ReadInput(name, in, bytes, error)) {
    message = ReadFailure(shown, error);
    return false;
  }
  // bytes is already filled when the text check fails, so a caller has to go by the result.
  message = text ? NotTextProblem(shown, bytes) : std::string();
  return message.empty();
}

bool ReadNamedInput(const std::string& name, bool text, CCliIo& io, std::string& bytes) {
  std::string message;
  if (!ReadCheckedInput(name, text, io.in, bytes, message)) {
    PrintError(io, message);
    return false;
  }
  return true;
}

bool ReadPoemText(const std::string& name, CTextEncoding encoding, CCliIo& io, std::optional<CEditorText>& text) {
  std::string bytes;
  if (!ReadNamedInput(name, true, io, bytes)) {
    return false;
  }
  text = CEditorText::FromFile(bytes, encoding);
  return true;
}

std::string ErrorLine(const std::string& message) { return "ritmovid-cli: " + EscapeForTerminal(message) + '\n'; }

void PrintError(CCliIo& io, const std::string& message) { io.err << ErrorLine(message); }

void PrintHint(CCliIo& io, const std::string& hint) {
  if (!hint.empty()) {
    PrintError(io, Utf8FromCp1251(hint));
  }
}

void PrintMessage(std::ostream& err, const std::string& caption, const std::string& text) {
  err << EscapeForTerminal(Utf8FromCp1251(caption)) << ": " << EscapeForTerminal(Utf8FromCp1251(text)) << '\n';
}
