#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/MarkLessons.h"
#include "common/Cp1251.h"
#include "common/WinError.h"
#include "stress/StressDatabase.h"
#include "win/PickedWords.h"
#include "win/WinText.h"

namespace {

// A multi-line edit field like the window's, on a window of its own.
class PickedWordsTest : public testing::Test {
 protected:
  void SetUp() override {
    m_edit = CreateWindowExW(0, L"EDIT", L"",
                             WS_OVERLAPPEDWINDOW | WS_VISIBLE | ES_MULTILINE | ES_AUTOHSCROLL | ES_AUTOVSCROLL, 0, 0,
                             600, 300, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (m_edit == nullptr) {
      GTEST_SKIP() << "no window can be made here";
    }
  }
  void TearDown() override {
    m_picked.reset();
    if (m_edit != nullptr) {
      DestroyWindow(m_edit);
    }
  }
  void Pick(const std::wstring& text, const std::vector<CWordSpan>& spans) {
    SetWindowTextW(m_edit, text.c_str());
    m_picked = std::make_unique<CPickedWords>(m_edit, [this](const std::string& word) { m_learnt.push_back(word); });
    m_picked->Show(spans);
  }
  // A click in the middle of the character at position.
  void Click(int position) {
    const LRESULT place = SendMessageW(m_edit, EM_POSFROMCHAR, static_cast<WPARAM>(position), 0);
    ASSERT_NE(place, -1);
    const POINT point{static_cast<short>(LOWORD(place)) + 2, static_cast<short>(HIWORD(place)) + 4};
    ASSERT_EQ(m_picked->CharacterAt(point), position);
    SendMessageW(m_edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    SendMessageW(m_edit, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  }
  std::vector<int> Starts() const {
    std::vector<int> starts;
    for (const CPickedSpan& word : m_picked->GetWords()) {
      starts.push_back(word.start);
    }
    return starts;
  }

  HWND m_edit = nullptr;
  std::unique_ptr<CPickedWords> m_picked;
  std::vector<std::string> m_learnt;
};

const std::wstring kPoem = L"Спит трумб*ал у вод*ы,\r\nв*идит трумб*ал и вейлопуна.";

TEST_F(PickedWordsTest, PicksOutTheSpansOfEachLine) {
  Pick(kPoem, {{0, 5, 8, true}, {1, 7, 8, true}, {1, 18, 9, false}, {1, 40, 3, true}});
  // The span past its line's end is not picked out.
  EXPECT_EQ(Starts(), (std::vector<int>{5, 31, 42}));
  EXPECT_EQ(m_picked->GetWords()[2].text, L"вейлопуна");
  EXPECT_FALSE(m_picked->GetWords()[2].guessed);
}

TEST_F(PickedWordsTest, AClickOnAVowelMovesTheMarkOfThatWordEverywhereAndTeachesIt) {
  Pick(kPoem, {{0, 5, 8, true}, {1, 7, 8, true}, {1, 18, 9, false}});
  Click(5 + 2);  // у of the first трумбал
  EXPECT_EQ(GetText(m_edit), L"Спит тр*умбал у вод*ы,\r\nв*идит тр*умбал и вейлопуна.");
  EXPECT_EQ(m_learnt, std::vector<std::string>{Cp1251FromUtf8("тр*умбал")});
  // Both are settled; the word behind them is still picked out where it now stands.
  EXPECT_EQ(Starts(), (std::vector<int>{42}));
  EXPECT_EQ(m_picked->GetWords()[0].text, L"вейлопуна");
  // One step of undo takes the change back.
  SendMessageW(m_edit, EM_UNDO, 0, 0);
  EXPECT_EQ(GetText(m_edit), kPoem);
}

// What the window does with a click and its undo: the lesson of the click,
// followed when the field's text comes back, takes the word out of the
// dictionary and picks the words out again; a redo teaches it again.
TEST_F(PickedWordsTest, AnUndoneClickTakesBackWhatItTaught) {
  const std::vector<CWordSpan> spans = {{0, 5, 8, true}, {1, 7, 8, true}, {1, 18, 9, false}};
  Pick(kPoem, spans);
  CStressDatabase dictionary;
  CMarkLessons lessons;
  Click(5 + 2);
  ASSERT_EQ(m_learnt.size(), 1U);
  EXPECT_EQ(m_picked->TextBeforeMove(), Utf8FromWide(kPoem));
  EXPECT_EQ(m_picked->SpansBeforeMove(), spans);
  EXPECT_EQ(m_picked->Spans(), (std::vector<CWordSpan>{{1, 18, 9, false}}));
  lessons.Add({m_picked->TextBeforeMove(), Utf8FromWide(GetText(m_edit)), m_picked->SpansBeforeMove(),
               m_picked->Spans(), m_learnt[0], StoredForm(dictionary, m_learnt[0])});
  TeachWord(dictionary, m_learnt[0]);
  const CMarkLesson* lesson = nullptr;
  EXPECT_EQ(lessons.Follow(Utf8FromWide(GetText(m_edit)), lesson), CMarkLessons::EStep::None);

  SendMessageW(m_edit, EM_UNDO, 0, 0);
  ASSERT_EQ(lessons.Follow(Utf8FromWide(GetText(m_edit)), lesson), CMarkLessons::EStep::Undone);
  Unteach(dictionary, lesson->taught, lesson->previous);
  m_picked->Show(lesson->pickedBefore);
  EXPECT_EQ(dictionary.Find(Cp1251FromUtf8("трумбал")), nullptr);
  EXPECT_EQ(Starts(), (std::vector<int>{5, 31, 42}));

  // The edit field's undo undoes itself: a redo.
  SendMessageW(m_edit, EM_UNDO, 0, 0);
  ASSERT_EQ(lessons.Follow(Utf8FromWide(GetText(m_edit)), lesson), CMarkLessons::EStep::Redone);
  TeachWord(dictionary, lesson->taught);
  m_picked->Show(lesson->pickedAfter);
  ASSERT_NE(dictionary.Find(Cp1251FromUtf8("трумбал")), nullptr);
  EXPECT_EQ(Starts(), (std::vector<int>{42}));
}

TEST_F(PickedWordsTest, AWordWithoutAMarkTakesOne) {
  Pick(kPoem, {{1, 18, 9, false}});
  // The caret at the end stays at the end of the longer text.
  SendMessageW(m_edit, EM_SETSEL, 52, 52);
  Click(42 + 6);  // the second у of вейлопуна
  EXPECT_EQ(GetText(m_edit), L"Спит трумб*ал у вод*ы,\r\nв*идит трумб*ал и вейлоп*уна.");
  DWORD start = 0;
  DWORD end = 0;
  SendMessageW(m_edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
  EXPECT_EQ(start, 53U);
  EXPECT_EQ(end, 53U);
  EXPECT_EQ(m_learnt, std::vector<std::string>{Cp1251FromUtf8("вейлоп*уна")});
  EXPECT_TRUE(m_picked->GetWords().empty());
}

TEST_F(PickedWordsTest, OtherClicksAreOrdinaryClicks) {
  Pick(kPoem, {{0, 5, 8, true}});
  const std::vector<int> places = {
      5 + 1,  // a consonant of the picked-out word
      0,      // a word of one vowel
  };
  for (const int position : places) {
    SCOPED_TRACE(position);
    const LRESULT place = SendMessageW(m_edit, EM_POSFROMCHAR, static_cast<WPARAM>(position), 0);
    const POINT point{static_cast<short>(LOWORD(place)) + 2, static_cast<short>(HIWORD(place)) + 4};
    SendMessageW(m_edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    SendMessageW(m_edit, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    EXPECT_EQ(GetText(m_edit), kPoem);
  }
  EXPECT_TRUE(m_learnt.empty());
  EXPECT_EQ(Starts(), (std::vector<int>{5}));
}

TEST_F(PickedWordsTest, AVowelOfAnyPlacedWordMovesItsMarkUntilTheTextIsEdited) {
  Pick(kPoem, {{0, 5, 8, true}});
  Click(17);  // о of вод*ы, not picked out
  const std::wstring moved = L"Спит трумб*ал у в*оды,\r\nв*идит трумб*ал и вейлопуна.";
  EXPECT_EQ(GetText(m_edit), moved);
  EXPECT_EQ(m_learnt, std::vector<std::string>{Cp1251FromUtf8("в*оды")});
  EXPECT_EQ(Starts(), (std::vector<int>{5}));
  // Typed by hand: a vowel of a word not picked out is an ordinary click again.
  SendMessageW(m_edit, EM_SETSEL, 0, 0);
  SendMessageW(m_edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L" "));
  m_picked->OnChanged();
  const LRESULT place = SendMessageW(m_edit, EM_POSFROMCHAR, 1 + 26, 0);  // и of в*идит
  const POINT point{static_cast<short>(LOWORD(place)) + 2, static_cast<short>(HIWORD(place)) + 4};
  SendMessageW(m_edit, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
  SendMessageW(m_edit, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
  EXPECT_EQ(GetText(m_edit), L" " + moved);
  EXPECT_EQ(m_learnt.size(), 1U);
}

TEST_F(PickedWordsTest, AWordEditedByHandIsNoLongerPickedOut) {
  Pick(kPoem, {{0, 5, 8, true}, {1, 18, 9, false}});
  SendMessageW(m_edit, EM_SETSEL, 9, 9);
  SendMessageW(m_edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(L"о"));
  m_picked->OnChanged();
  EXPECT_EQ(Starts(), (std::vector<int>{43}));
  // A click where the edited word stands does nothing to it.
  const LRESULT place = SendMessageW(m_edit, EM_POSFROMCHAR, 7, 0);
  EXPECT_EQ(m_picked->CharacterAt({static_cast<short>(LOWORD(place)) + 2, static_cast<short>(HIWORD(place)) + 4}), -1);
}

}  // namespace
