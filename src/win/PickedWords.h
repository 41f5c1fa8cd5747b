#pragma once

// clang-format off
#include <windows.h>  // before the headers that need it
// clang-format on

#include <functional>
#include <string>
#include <vector>

#include "app/GuessedWords.h"
#include "win/FollowEdit.h"

// The words a placement left for the user to look at, picked out in the
// poem's edit field by a background colour painted over the field's own
// painting; the text itself never changes for it. A word edited by hand stops
// being picked out; the colour and the tip say why each is in doubt. A click
// on a vowel of a picked-out word puts its mark there, and on the same vowel
// of the same word wherever else it is picked out; those words are then
// settled. Until the text is edited by hand, a click on a vowel of any other
// word of the placement moves its mark too.
class CPickedWords {
 public:
  // learn receives each word whose mark the user set (cp1251, as the
  // dictionary keeps it).
  CPickedWords(HWND edit, std::function<void(const std::string&)> learn);
  ~CPickedWords();
  CPickedWords(const CPickedWords&) = delete;
  CPickedWords& operator=(const CPickedWords&) = delete;

  // Picks out these words of the text the field holds now, in place of any before.
  void Show(const std::vector<CWordSpan>& spans);
  void Clear();
  // The field's text changed.
  void OnChanged();
  // Puts the mark of the word that has a vowel at the field's character
  // position on that vowel: a picked-out word, or any word that takes a mark
  // while the placement is unedited; false when there is no such word.
  bool MoveMarkAt(int position);
  // The character of a picked-out word (of any word while the placement is
  // unedited) under a point of the field, or -1.
  int CharacterAt(POINT point) const;
  const std::vector<CPickedSpan>& GetWords() const { return m_words; }
  // The words picked out now, as spans of the field's text.
  std::vector<CWordSpan> Spans() const;
  // The field's text (UTF-8) and its picked-out words just before the last
  // moved mark, so that an undo of the move can bring them back.
  const std::string& TextBeforeMove() const { return m_beforeText; }
  const std::vector<CWordSpan>& SpansBeforeMove() const { return m_beforeSpans; }

 private:
  const CPickedSpan* WordAt(int position) const;
  void Paint(HDC dc) const;
  // The tip follows the picked-out word under the mouse.
  void TrackTip(POINT point);
  static LRESULT CALLBACK EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id, DWORD_PTR data);

  HWND m_edit;
  std::function<void(const std::string&)> m_learn;
  std::vector<CPickedSpan> m_words;
  std::wstring m_text;  // the field's text the words are in
  HWND m_tip = nullptr;
  std::wstring m_tipText;  // the tip shown, kept while the tool shows it
  int m_tipWord = -1;      // the start of the word the tip is for, or -1
  bool m_placed = false;   // the text is the placement's, not edited by hand since
  std::string m_beforeText;
  std::vector<CWordSpan> m_beforeSpans;
};
