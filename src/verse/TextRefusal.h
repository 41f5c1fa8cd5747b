#pragma once

#include <string>

// Why a text was not taken as a poem, with the message to show (cp1251);
// showing it is the front end's job.
struct CTextRefusal {
  enum class EKind {
    None,           // the text was read
    TooFewLines,    // fewer than four lines, or fewer than four verse lines
    MisplacedMark,  // a "*" not directly before a vowel
    LineTooLong,    // a line cut by the line buffer between a mark and its vowel
    TooLong,        // more lines or characters than a poem may have (PoemLimits.h)
  };
  EKind kind = EKind::None;
  int line = -1;    // 0-based line of the fault; -1 for the text as a whole
  int column = -1;  // byte of the mark in that line; -1 for none
  std::string caption;
  std::string text;
  // What the message leaves unsaid, for the front end to show after it (cp1251); often empty.
  std::string hint;

  bool IsRefused() const { return kind != EKind::None; }
};
