#pragma once

#include <iosfwd>
#include <string>
#include <string_view>

#include "common/MessageSink.h"
#include "common/TextEncoding.h"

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

// "utf-8"/"utf8" or "cp1251"/"windows-1251" (any case); false for anything else.
bool ParseEncoding(std::string_view name, CTextEncoding& encoding);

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
