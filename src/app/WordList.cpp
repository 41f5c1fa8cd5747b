#include "app/WordList.h"

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/LineSource.h"
#include "stress/StressDatabase.h"

namespace {

// A line in the dictionary's form: no blanks around it, an apostrophe or "^"
// after a vowel as "*" before it, lower case left to the dictionary.
std::string DictionaryForm(std::string word) {
  const auto blank = [](char c) { return c == ' ' || c == '\t'; };
  while (!word.empty() && blank(word.back())) {
    word.pop_back();
  }
  std::size_t start = 0;
  while (start < word.size() && blank(word[start])) {
    ++start;
  }
  word.erase(0, start);
  for (std::size_t i = 1; i < word.size(); ++i) {
    const char c = word[i];
    if ((c == '\'' || c == '^' || c == '\x92') && IsVowel(word[i - 1]) != 0) {
      word.erase(i, 1);
      if (i < 2 || word[i - 2] != kStressMark) {
        word.insert(i - 1, 1, kStressMark);
      }
    }
  }
  return word;
}

// The dictionary's ambiguous form: one more mark in front of a word it takes.
bool IsAmbiguousForm(const std::string& word) {
  return word.size() > 1 && word[0] == kStressMark && word[1] != kStressMark &&
         ClassifyDictionaryWord(word.substr(1)) == EDictionaryWord::Accepted;
}

}  // namespace

CWordList ReadWordList(std::string_view bytes, CTextEncoding encoding, bool ambiguous) {
  const bool utf8 = ReadsAsUtf8(bytes, encoding);
  if (utf8) {
    SkipByteOrderMark(bytes);
  }
  CWordList list;
  for (std::string& line : SplitLines(bytes)) {
    if (line.find_first_not_of(" \t") == std::string::npos) {
      continue;
    }
    ++list.read;
    if (utf8) {
      CLosslessText converted = Cp1251FromUtf8Lossless(line);
      if (!converted.unmapped.empty()) {
        ++list.outsideCp1251;
        continue;
      }
      line = std::move(converted.text);
    } else if (line.find('\x98') != std::string::npos) {
      ++list.outsideCp1251;  // the one byte cp1251 leaves unused
      continue;
    }
    std::string word = DictionaryForm(std::move(line));
    if (ambiguous && IsAmbiguousForm(word)) {
      list.words.push_back(std::move(word));
      continue;
    }
    switch (ClassifyDictionaryWord(word)) {
      case EDictionaryWord::Accepted:
        list.words.push_back(std::move(word));
        break;
      case EDictionaryWord::NoMark:
        ++list.withoutMark;
        break;
      case EDictionaryWord::NotOneWord:
        ++list.notOneWord;
        break;
      case EDictionaryWord::MisplacedMark:
        ++list.misplaced;
        break;
    }
  }
  return list;
}
