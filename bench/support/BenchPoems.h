#pragma once

#include <fstream>
#include <iterator>
#include <string>

#include "common/Cp1251.h"
#include "common/LineSource.h"
// A UTF-8 poem file (lines starting with "#" or "=" left out) in cp1251,
// repeated, copies separated by an empty line, until it has at least
// verseLines marked lines.
inline std::string RepeatedPoem(const std::string& path, int verseLines) {
  std::ifstream in(path, std::ios::binary);
  const std::string utf8((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string stanza;
  int perCopy = 0;
  const CTextLines lines(Cp1251FromUtf8(utf8));
  for (const std::string& line : lines.Lines()) {
    if (line.starts_with("#") || line.starts_with("=")) {
      continue;
    }
    perCopy += line.find('*') != std::string::npos ? 1 : 0;
    stanza += line + "\n";
  }
  std::string poem;
  for (int count = 0; count < verseLines && perCopy > 0; count += perCopy) {
    poem += stanza + "\n";
  }
  return poem;
}
