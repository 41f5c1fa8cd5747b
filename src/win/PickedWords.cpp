/*
 * Lays a highlight over words of an edit control and moves stress marks by mouse click. Show turns
 * line-based spans into positions in m_text, a copy of the field's text. EditProc, a window
 * subclass, uses them to colour the words after the field's own painting and to find the character
 * under the mouse. A click goes through CharacterAt to MoveMarkAt, which rewrites m_words, m_text
 * and the field together. The positions hold only while m_text equals the field's text, so
 * OnChanged has to follow an edit; it shifts or drops words through FollowEdit.
 */
#include "win/PickedWords.h"

#include <commctrl.h>

#include <algorithm>
#include <optional>
#include <utility>

#include "app/Messages.h"
#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/WinError.h"
#include "win/WinText.h"

namespace {

// The procedure and this id together identify the subclass, so removal has to pass the same pair.
constexpr UINT_PTR kSubclass = 2;
// The page's colours: a word in doubt, by the reason, and a word that needs a mark.
constexpr COLORREF kGuessedColour = RGB(0xff, 0xf1, 0xa8);
constexpr COLORREF kHomographColour = RGB(0xd4, 0xe8, 0xff);
constexpr COLORREF kAgainstMetreColour = RGB(0xf1, 0xdc, 0xff);
constexpr COLORREF kUnknownColour = RGB(0xff, 0xd2, 0xc2);

// A word that needs a mark gets its colour whatever its doubt says; a guessed word with neither of
// the two named doubts falls to kGuessedColour.
COLORREF Colour(const CPickedSpan& word) {
  if (!word.guessed) {
    return kUnknownColour;
  }
  return word.doubt == EStressDoubt::kHomograph      ? kHomographColour
         : word.doubt == EStressDoubt::kAgainstMetre ? kAgainstMetreColour
                                                     : kGuessedColour;
}

// Destination AND brush: white turns into the colour, dark text stays dark.
constexpr DWORD kHighlighter = 0x00A000C9;
// The tip's word is to be found again.
constexpr int kTipStale = -2;

bool IsLineEnd(wchar_t c) { return c == L'\r' || c == L'\n'; }

// The start of the line of the text that holds position.
std::size_t LineStart(const std::wstring& text, std::size_t position) {
  // In "аб\r\nвг" position 5 gives 4, just behind the LF, and LineEnd from 4 gives 6, the size of
  // the text.
  while (position > 0 && !IsLineEnd(text[position - 1])) {
    --position;
  }
  return position;
}

std::size_t LineEnd(const std::wstring& text, std::size_t position) {
  // A position at or past the end of the text comes back unchanged, which Show relies on.
  while (position < text.size() && !IsLineEnd(text[position])) {
    ++position;
  }
  return position;
}

// The field's font in a device context while it lives.
class CFieldFont {
 public:
  // A device context from GetDC does not carry the field's font, so sizes measured without this
  // would not fit its characters. The destructor selects the old font back, so the object has to
  // end before ReleaseDC; callers use an inner block for that.
  CFieldFont(HWND edit, HDC dc)
      : m_dc(dc), m_old(SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(edit, WM_GETFONT, 0, 0)))) {
    GetTextMetricsW(dc, &m_metrics);
  }
  ~CFieldFont() { SelectObject(m_dc, m_old); }
  CFieldFont(const CFieldFont&) = delete;
  CFieldFont& operator=(const CFieldFont&) = delete;
  int Height() const { return m_metrics.tmHeight; }
  int Width(const wchar_t* text, int length) const {
    SIZE size{};
    GetTextExtentPoint32W(m_dc, text, length, &size);
    return size.cx;
  }

 private:
  HDC m_dc;
  HGDIOBJ m_old;
  TEXTMETRICW m_metrics{};
};

// Where the field shows the character at position: its top left corner.
std::optional<POINT> CharacterPlace(HWND edit, int position) {
  const LRESULT place = SendMessageW(edit, EM_POSFROMCHAR, static_cast<WPARAM>(position), 0);
  if (place == -1) {
    return std::nullopt;
  }
  // Characters scrolled out of view can have negative coordinates; without the cast to short, -5
  // would read as 65531.
  return POINT{static_cast<short>(LOWORD(place)), static_cast<short>(HIWORD(place))};
}

}  // namespace

CPickedWords::CPickedWords(HWND edit, std::function<void(const std::string&)> learn)
    : m_edit(edit), m_learn(std::move(learn)) {
  SetWindowSubclass(edit, &CPickedWords::EditProc, kSubclass, reinterpret_cast<DWORD_PTR>(this));
  m_tip =
      CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, CW_USEDEFAULT,
                      CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, edit, nullptr, GetModuleHandleW(nullptr), nullptr);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  // With this flag the tip control watches the field's mouse messages itself. The tool's rectangle
  // starts empty, so no tip appears until TrackTip gives it a place.
  tool.uFlags = TTF_SUBCLASS;
  tool.hwnd = edit;
  tool.uId = 1;
  tool.lpszText = const_cast<wchar_t*>(L"");
  SendMessageW(m_tip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
  SendMessageW(m_tip, TTM_SETMAXTIPWIDTH, 0, 400);
}

CPickedWords::~CPickedWords() {
  // The subclass holds a bare pointer to this object, so it has to go before the object does.
  RemoveWindowSubclass(m_edit, &CPickedWords::EditProc, kSubclass);
  if (m_tip != nullptr) {
    DestroyWindow(m_tip);
  }
}

void CPickedWords::TrackTip(POINT point) {
  const int position = CharacterAt(point);
  const CPickedSpan* word = position >= 0 ? WordAt(position) : nullptr;
  const int start = word != nullptr ? word->start : -1;
  // Runs on every mouse move, so it stops here while the mouse stays on the same word; otherwise
  // the tip would be popped over and over. kTipStale equals neither -1 nor a real start and so
  // forces a pass.
  if (m_tip == nullptr || start == m_tipWord) {
    return;
  }
  m_tipWord = start;
  SendMessageW(m_tip, TTM_POP, 0, 0);
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof tool;
  tool.hwnd = m_edit;
  tool.uId = 1;
  // Over the word only; elsewhere the tool has no place and no tip.
  if (word != nullptr) {
    HDC dc = GetDC(m_edit);
    {
      const CFieldFont font(m_edit, dc);
      const std::optional<POINT> place = CharacterPlace(m_edit, word->start);
      if (place) {
        tool.rect = {place->x, place->y, place->x + font.Width(word->text.c_str(), word->length),
                     place->y + font.Height()};
      }
    }
    ReleaseDC(m_edit, dc);
  }
  // The rectangle is in client coordinates and does not move when the text scrolls; EditProc
  // therefore marks the tip stale on scrolling and resizing.
  SendMessageW(m_tip, TTM_NEWTOOLRECTW, 0, reinterpret_cast<LPARAM>(&tool));
  m_tipText = word == nullptr ? std::wstring() : WideFromUtf8(DoubtTip(word->guessed, word->doubt));
  tool.lpszText = m_tipText.data();
  SendMessageW(m_tip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void CPickedWords::Show(const std::vector<CWordSpan>& spans) {
  m_words.clear();
  m_placed = true;
  m_tipWord = kTipStale;
  m_text = GetText(m_edit);
  // Lines end with CR LF, LF or CR, as the spans count them.
  std::vector<std::size_t> starts{0};
  for (std::size_t i = 0; i < m_text.size(); ++i) {
    if (m_text[i] == L'\r' && i + 1 < m_text.size() && m_text[i + 1] == L'\n') {
      ++i;
    }
    if (IsLineEnd(m_text[i])) {
      starts.push_back(i + 1);
    }
  }
  for (const CWordSpan& span : spans) {
    if (span.line < 0 || static_cast<std::size_t>(span.line) >= starts.size() || span.start < 0 || span.length <= 0) {
      continue;
    }
    const std::size_t begin = starts[static_cast<std::size_t>(span.line)] + static_cast<std::size_t>(span.start);
    const std::size_t end = begin + static_cast<std::size_t>(span.length);
    // Drops a span that would run over a line end. A begin past the whole text is dropped too:
    // LineEnd returns it unchanged and the length is above 0.
    if (end > LineEnd(m_text, begin)) {
      continue;
    }
    m_words.push_back(
        {static_cast<int>(begin), span.length, m_text.substr(begin, end - begin), span.guessed, span.doubt});
  }
  InvalidateRect(m_edit, nullptr, FALSE);
}

// The reverse of Show: the line is the number of line ends before the word's line, the start is
// counted from that line's first character. The result can be given back to Show for the same
// text.
std::vector<CWordSpan> CPickedWords::Spans() const {
  std::vector<CWordSpan> spans;
  spans.reserve(m_words.size());
  for (const CPickedSpan& word : m_words) {
    const auto start = static_cast<std::size_t>(word.start);
    const std::size_t lineStart = LineStart(m_text, start);
    int line = 0;
    for (std::size_t i = 0; i < lineStart; ++i) {
      // CR LF is one line end, as Show counts them.
      if (IsLineEnd(m_text[i]) && !(m_text[i] == L'\r' && i + 1 < m_text.size() && m_text[i + 1] == L'\n')) {
        ++line;
      }
    }
    spans.push_back({line, static_cast<int>(start - lineStart), word.length, word.guessed, word.doubt});
  }
  return spans;
}

void CPickedWords::Clear() {
  m_tipWord = kTipStale;
  m_placed = false;
  if (!m_words.empty()) {
    m_words.clear();
    InvalidateRect(m_edit, nullptr, FALSE);
  }
}

void CPickedWords::OnChanged() {
  if (m_words.empty() && !m_placed) {
    return;
  }
  const std::wstring text = GetText(m_edit);
  // MoveMarkAt updates m_text before it changes the field, so a notification of its own
  // replacement ends here and the placement still counts as unedited.
  if (text == m_text) {
    return;
  }
  m_placed = false;
  m_tipWord = kTipStale;
  FollowEdit(m_words, m_text, text);
  m_text = text;
}

const CPickedSpan* CPickedWords::WordAt(int position) const {
  // The end is exclusive: a word at 4 of length 3 covers 4, 5 and 6. The pointer returned is into
  // m_words and lasts only until that vector changes.
  const auto it = std::find_if(m_words.begin(), m_words.end(), [position](const CPickedSpan& word) {
    return word.start <= position && position < word.start + word.length;
  });
  return it == m_words.end() ? nullptr : &*it;
}

int CPickedWords::CharacterAt(POINT point) const {
  if (m_words.empty() && !m_placed) {
    return -1;
  }
  HDC dc = GetDC(m_edit);
  int found = -1;
  {
    const CFieldFont font(m_edit, dc);
    // Tests the character's own box, from its left edge over its width in the field's font, so a
    // point in the blank area right of a line hits nothing.
    const auto hit = [&](int position, const wchar_t* character) {
      const std::optional<POINT> place = CharacterPlace(m_edit, position);
      const int width = font.Width(character, 1);
      return place && point.x >= place->x && point.x < place->x + width && point.y >= place->y &&
             point.y < place->y + font.Height();
    };
    // Picked-out words are tested character by character first; this works after hand edits too,
    // when m_placed is off.
    for (const CPickedSpan& word : m_words) {
      for (int k = 0; k < word.length && found < 0; ++k) {
        if (hit(word.start + k, word.text.c_str() + k)) {
          found = word.start + k;
        }
      }
    }
    if (found < 0 && m_placed) {
      // Any character of the placement's text: the field says which is nearest, the font whether it is under the point.
      const LRESULT nearest = SendMessageW(m_edit, EM_CHARFROMPOS, 0, MAKELPARAM(point.x, point.y));
      const auto position = static_cast<std::size_t>(LOWORD(nearest));
      if (position < m_text.size() && hit(static_cast<int>(position), m_text.c_str() + position)) {
        found = static_cast<int>(position);
      }
    }
  }
  ReleaseDC(m_edit, dc);
  return found;
}

bool CPickedWords::MoveMarkAt(int position) {
  const CPickedSpan* clicked = WordAt(position);
  // Without a placement only picked-out words may be clicked. The range test comes before position
  // is used as an index into m_text.
  if ((clicked == nullptr && !m_placed) || position < 0 || static_cast<std::size_t>(position) >= m_text.size()) {
    return false;
  }
  const std::size_t lineStart = LineStart(m_text, static_cast<std::size_t>(position));
  const std::wstring line = m_text.substr(lineStart, LineEnd(m_text, lineStart) - lineStart);
  const std::optional<CMovedMark> moved = MoveMark(Utf8FromWide(line), position - static_cast<int>(lineStart));
  // The word MoveMark finds in the line has to be exactly the span picked out; otherwise the
  // replacement would cover other characters than the highlighted ones.
  if (!moved || (clicked != nullptr &&
                 (static_cast<int>(lineStart) + moved->start != clicked->start || moved->length != clicked->length))) {
    return false;
  }
  const int targetStart = static_cast<int>(lineStart) + moved->start;
  const CPickedSpan target{
      targetStart, moved->length,
      m_text.substr(static_cast<std::size_t>(targetStart), static_cast<std::size_t>(moved->length))};
  // Saved only once the move is certain, so a refused click keeps the earlier state, and before
  // m_words is emptied below, as Spans reads it.
  m_beforeText = Utf8FromWide(m_text);
  m_beforeSpans = Spans();
  // The same word wherever else it is picked out takes the mark on the same vowel.
  std::vector<std::string> texts;
  texts.reserve(m_words.size());
  for (const CPickedSpan& word : m_words) {
    texts.push_back(Utf8FromWide(word.text));
  }
  const std::vector<CMarkEdit> edits = SameWordMarks(texts, Utf8FromWide(target.text), moved->vowel);
  std::vector<std::pair<CPickedSpan, std::wstring>> changes;
  std::vector<CPickedSpan> kept;
  // A word that is not picked out is absent from texts and has to be added by hand. A picked-out
  // one comes in through edits, since its own text is in texts. The front and back calls below
  // need at least one change.
  if (clicked == nullptr) {
    changes.emplace_back(target, WideFromUtf8(moved->word));
  }
  auto edit = edits.begin();
  // Splits m_words into changed and kept words. One pass is enough only if edits are in rising
  // order of their word index. The pointer clicked must not be used from here on, as the words are
  // moved out.
  for (std::size_t i = 0; i < m_words.size(); ++i) {
    if (edit != edits.end() && edit->word == i) {
      changes.emplace_back(m_words[i], WideFromUtf8(edit->text));
      ++edit;
    } else {
      kept.push_back(std::move(m_words[i]));
    }
  }
  // The replacement is built from left to right, and m_words need not be in order of position.
  std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) { return a.first.start < b.first.start; });
  // One replacement from the first changed word to the last: one step of undo.
  const int from = changes.front().first.start;
  const int to = changes.back().first.start + changes.back().first.length;
  std::wstring replacement;
  int copied = from;
  int caret = from;
  // Copies the untouched text before each changed word, then its new form. With "мука и мука" and
  // both words becoming "м*ука", from is 0, to is 11 and the replacement has 5 + 3 + 5 = 13
  // characters; a click on the second word puts the caret at 13.
  for (const auto& [word, text] : changes) {
    replacement.append(m_text, static_cast<std::size_t>(copied), static_cast<std::size_t>(word.start - copied));
    replacement += text;
    copied = word.start + word.length;
    if (word.start == targetStart) {
      caret = from + static_cast<int>(replacement.size());
    }
  }
  // The words left picked out move with the text.
  for (CPickedSpan& word : kept) {
    int shift = 0;
    for (const auto& [changed, text] : changes) {
      // Only changes in front of a word move it: two words before it growing from 4 to 5
      // characters take a word from 20 to 22.
      if (changed.start < word.start) {
        shift += static_cast<int>(text.size()) - changed.length;
      }
    }
    word.start += shift;
  }
  // m_words and m_text take their new state before the field does, because EM_REPLACESEL runs
  // EditProc, and with it Paint, before it returns.
  m_words = std::move(kept);
  m_tipWord = kTipStale;
  SendMessageW(m_tip, TTM_POP, 0, 0);
  m_text.replace(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from), replacement);

  // The selection stays where it was in the text; one inside the changed words
  // becomes the caret after the clicked word.
  DWORD selectionStart = 0;
  DWORD selectionEnd = 0;
  SendMessageW(m_edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart), reinterpret_cast<LPARAM>(&selectionEnd));
  const int shift = static_cast<int>(replacement.size()) - (to - from);
  const auto place = [from, to, shift, caret](DWORD at) {
    const auto position = static_cast<int>(at);
    // In the example above shift is 2: a position of 15 becomes 17, while 8 lies inside the
    // changed stretch and becomes the caret, 13.
    return position <= from ? position : position >= to ? position + shift : caret;
  };
  int newStart = place(selectionStart);
  int newEnd = place(selectionEnd);
  // With one end on the caret and the other elsewhere, a selection of 8 to 15 would turn into 13
  // to 17; it collapses to the caret instead.
  if ((newStart == caret) != (newEnd == caret)) {
    newStart = caret;
    newEnd = caret;
  }
  const auto first = SendMessageW(m_edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  SendMessageW(m_edit, EM_SETSEL, static_cast<WPARAM>(from), to);
  // TRUE makes the replacement undoable.
  SendMessageW(m_edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(replacement.c_str()));
  SendMessageW(m_edit, EM_SETSEL, static_cast<WPARAM>(newStart), newEnd);
  const auto now = SendMessageW(m_edit, EM_GETFIRSTVISIBLELINE, 0, 0);
  // Replacing and selecting may scroll the field; this scrolls it back by lines. With first 10 and
  // now 14 it moves by -4.
  SendMessageW(m_edit, EM_LINESCROLL, 0, first - now);
  InvalidateRect(m_edit, nullptr, FALSE);
  // Called last, when the field and the members agree again, and only for a move that was made.
  m_learn(moved->learnt);
  return true;
}

void CPickedWords::Paint(HDC dc) const {
  if (m_words.empty()) {
    return;
  }
  RECT area{};
  SendMessageW(m_edit, EM_GETRECT, 0, reinterpret_cast<LPARAM>(&area));
  DWORD selectionStart = 0;
  DWORD selectionEnd = 0;
  SendMessageW(m_edit, EM_GETSEL, reinterpret_cast<WPARAM>(&selectionStart), reinterpret_cast<LPARAM>(&selectionEnd));
  const CFieldFont font(m_edit, dc);
  const int saved = SaveDC(dc);
  // Keeps the colour inside the field's text rectangle, where a half-visible line would otherwise
  // spill out. RestoreDC removes the clipping again.
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);
  for (const CPickedSpan& word : m_words) {
    HBRUSH brush = CreateSolidBrush(Colour(word));
    HGDIOBJ before = SelectObject(dc, brush);
    // Each character is placed on its own, so a word that is partly selected or split over two
    // display lines is still coloured correctly.
    for (int k = 0; k < word.length; ++k) {
      // The selection keeps its own colours.
      const int position = word.start + k;
      if (static_cast<DWORD>(position) >= selectionStart && static_cast<DWORD>(position) < selectionEnd) {
        continue;
      }
      const std::optional<POINT> place = CharacterPlace(m_edit, position);
      if (!place || place->y >= area.bottom || place->y + font.Height() <= area.top) {
        continue;
      }
      PatBlt(dc, place->x, place->y, font.Width(word.text.c_str() + k, 1), font.Height(), kHighlighter);
    }
    // A brush must not be deleted while it is selected in a device context.
    SelectObject(dc, before);
    DeleteObject(brush);
  }
  RestoreDC(dc, saved);
}

LRESULT CALLBACK CPickedWords::EditProc(HWND edit, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR /*id*/,
                                        DWORD_PTR data) {
  auto* self = reinterpret_cast<CPickedWords*>(data);
  if (message == WM_VSCROLL || message == WM_HSCROLL || message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL ||
      message == WM_SIZE || message == EM_LINESCROLL) {
    self->m_tipWord = kTipStale;
  }
  if (message == WM_MOUSEMOVE) {
    self->TrackTip(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
  }
  // Clicks with Shift or Ctrl are left to the field, as are clicks that move no mark.
  if (message == WM_LBUTTONDOWN && (wParam & (MK_SHIFT | MK_CONTROL)) == 0) {
    const int position =
        self->CharacterAt(POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))});
    if (position >= 0 && self->MoveMarkAt(position)) {
      // Returning 0 keeps the click from the field, which would set its caret there; the focus it
      // would have taken has to be set by hand.
      SetFocus(edit);
      return 0;
    }
  }
  const LRESULT result = DefSubclassProc(edit, message, wParam, lParam);
  // Everything that may repaint characters of the field paints the words over them
  // again; painting twice gives the same colour.
  const bool dragging = message == WM_MOUSEMOVE && (wParam & MK_LBUTTON) != 0;
  if (!self->m_words.empty() &&
      (dragging || message == WM_PAINT || message == WM_VSCROLL || message == WM_HSCROLL || message == WM_MOUSEWHEEL ||
       message == WM_MOUSEHWHEEL || message == WM_KEYDOWN || message == WM_CHAR || message == WM_SIZE ||
       message == WM_LBUTTONDOWN || message == WM_LBUTTONUP || message == WM_LBUTTONDBLCLK || message == WM_TIMER ||
       message == WM_SETFOCUS || message == WM_KILLFOCUS || message == EM_LINESCROLL || message == EM_SCROLLCARET ||
       message == EM_SETSEL || message == WM_SETTEXT || message == EM_REPLACESEL)) {
    // Painting over a visible caret would leave traces of it. HideCaret counts its calls, so
    // ShowCaret has to match it.
    HideCaret(edit);
    HDC dc = GetDC(edit);
    self->Paint(dc);
    ReleaseDC(edit, dc);
    ShowCaret(edit);
  }
  return result;
}
