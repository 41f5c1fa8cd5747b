#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "common/MessageSink.h"

// Exit statuses of ritmovid-cli.
constexpr int kExitOk = 0;       // the command finished (an unrecognised rhythm is a result)
constexpr int kExitRefused = 1;  // the text intake refused the poem
constexpr int kExitUsage = 2;    // a usage error, or a file that cannot be read or written

// The standard streams of one run, so that tests can run commands in-process.
struct CCliIo {
  std::istream& in;
  std::ostream& out;
  std::ostream& err;
};

enum class CTextEncoding { Auto, Utf8, Cp1251 };

// "utf-8"/"utf8" or "cp1251"/"windows-1251" (any case); false for anything else.
bool ParseEncoding(std::string_view name, CTextEncoding& encoding);

// Whether the bytes are read as UTF-8: asked for, or valid UTF-8 when the
// encoding is left to the tool.
bool ReadsAsUtf8(std::string_view bytes, CTextEncoding encoding);
constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// Removes a leading UTF-8 byte-order mark; true when there was one.
bool SkipByteOrderMark(std::string_view& bytes);

// Bytes as cp1251 for the core: taken as UTF-8 when they are valid UTF-8 (or
// when asked to) and converted, a leading byte-order mark skipped; otherwise as
// cp1251 unchanged.
std::string DecodeText(std::string_view bytes, CTextEncoding encoding);

// Reads the file name, or standard input for "-". False when it cannot be read.
bool ReadInput(const std::string& name, std::istream& in, std::string& bytes);

// Writes the bytes to the file name whole or not at all, or to standard output
// for "-". False when they could not be written.
bool WriteOutput(const std::string& name, std::ostream& out, std::string_view bytes);

// Reads and decodes the file name (or "-"); on failure writes an error line
// naming the file and returns false.
bool ReadPoemText(const std::string& name, CTextEncoding encoding, CCliIo& io, std::string& text);

// One error line as the tool prints it: "ritmovid-cli: message" and a line break.
std::string ErrorLine(const std::string& message);
// ErrorLine on standard error.
void PrintError(CCliIo& io, const std::string& message);

// Shows the core's messages as "CAPTION: TEXT" lines in UTF-8 on standard
// error while it lives.
class CCliMessageSink : public CMessageSink {
 public:
  explicit CCliMessageSink(std::ostream& err) : m_err(err), m_scope(*this) {}
  void ShowMessage(const std::string& caption, const std::string& text) override;

 private:
  std::ostream& m_err;
  CScopedMessageSink m_scope;
};
