#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "app/GuessedWords.h"

class CStressDatabase;

// What a click that moved a mark taught the dictionary, with the editor's
// text and its picked-out words before and after the click, so that undoing
// the click takes back what it taught and redoing it teaches it again.
struct CMarkLesson {
  std::string before;  // the editor's text (UTF-8) before the click
  std::string after;   // and after it
  std::vector<CWordSpan> pickedBefore;
  std::vector<CWordSpan> pickedAfter;
  std::string taught;                   // cp1251, as the dictionary keeps it
  std::optional<std::string> previous;  // the dictionary's own form of the word before, if it had one
};

// The lessons of the clicks, the newest last, and those an undo took back.
class CMarkLessons {
 public:
  static constexpr std::size_t kMost = 64;

  enum class EStep { None, Undone, Redone };

  void Add(CMarkLesson lesson);
  // The editor's text changed to text: Undone when it is the text before the
  // newest click (an undo), Redone when it is the text after the click undone
  // last (a redo); lesson is then that click's.
  EStep Follow(const std::string& text, const CMarkLesson*& lesson);
  bool IsEmpty() const { return m_done.empty() && m_undone.empty(); }

 private:
  std::vector<CMarkLesson> m_done;
  std::vector<CMarkLesson> m_undone;
};

// The dictionary's own form of a word (cp1251), if it has one.
std::optional<std::string> StoredForm(const CStressDatabase& dictionary, const std::string& word);
// Takes back what teaching taught did: the previous form comes back, or the
// word goes. Saving is the caller's.
void Unteach(CStressDatabase& dictionary, const std::string& taught, const std::optional<std::string>& previous);
