#include "cli/CliText.h"

#include <algorithm>
#include <cctype>
#include <iostream>
#include <iterator>

#include "common/Cp1251.h"
#include "common/TextFile.h"

namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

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

bool ReadInput(const std::string& name, std::istream& in, std::string& bytes) {
  if (name != "-") {
    return ReadWholeFile(name, bytes);
  }
  try {
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  } catch (const std::ios_base::failure&) {
    return false;
  }
  return !in.bad();
}

bool WriteOutput(const std::string& name, std::ostream& out, std::string_view bytes) {
  if (name == "-") {
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    return static_cast<bool>(out);
  }
  return WriteFileAtomically(name, bytes);
}

bool ReadPoemText(const std::string& name, CTextEncoding encoding, CCliIo& io, std::string& text) {
  std::string bytes;
  if (!ReadInput(name, io.in, bytes)) {
    PrintError(io, "cannot read " + (name == "-" ? std::string("standard input") : name));
    return false;
  }
  text = DecodeText(bytes, encoding);
  return true;
}

std::string ErrorLine(const std::string& message) { return "ritmovid-cli: " + message + '\n'; }

void PrintError(CCliIo& io, const std::string& message) { io.err << ErrorLine(message); }

void CCliMessageSink::ShowMessage(const std::string& caption, const std::string& text) {
  m_err << Utf8FromCp1251(caption) << ": " << Utf8FromCp1251(text) << '\n';
}
