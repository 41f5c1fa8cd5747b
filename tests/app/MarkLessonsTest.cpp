// Undoing the click that moved a mark takes back what it taught; redoing it
// teaches it again.
#include <gtest/gtest.h>

#include "app/MarkLessons.h"
#include "common/Cp1251.h"
#include "stress/StressDatabase.h"

namespace {

std::string W(const char* utf8) { return Cp1251FromUtf8(utf8); }

// A click on text: the word taught, the dictionary's form before, the lesson kept.
void Click(CMarkLessons& lessons, CStressDatabase& dictionary, const std::string& before, const std::string& after,
           const char* word) {
  CMarkLesson lesson{before, after, {{0, 0, 4, true}}, {}, W(word), StoredForm(dictionary, W(word))};
  TeachWord(dictionary, W(word));
  lessons.Add(std::move(lesson));
}

std::string Form(const CStressDatabase& dictionary, const char* word) {
  const std::optional<std::string> form = StoredForm(dictionary, W(word));
  return form ? Utf8FromCp1251(*form) : "-";
}

// Each step: the text the editor now holds, what Follow makes of it, and the
// dictionary's form of the word after it.
TEST(MarkLessons, UndoAndRedoFollowTheClicks) {
  CStressDatabase dictionary;
  CMarkLessons lessons;
  EXPECT_TRUE(lessons.IsEmpty());
  // Two clicks on one word: the first teaches a word the dictionary lacked,
  // the second changes it.
  Click(lessons, dictionary, "a", "b", "к*увырдоля");
  Click(lessons, dictionary, "b", "c", "кув*ырдоля");
  using E = CMarkLessons::EStep;
  const struct {
    const char* text;
    E step;
    const char* form;
  } steps[] = {
      {"c", E::None, "кув*ырдоля"},    // the click's own change
      {"b", E::Undone, "к*увырдоля"},  // undo: the first click's form comes back
      {"a", E::Undone, "-"},           // undo: the word the first click taught goes
      {"x", E::None, "-"},             // another edit
      {"b", E::Redone, "к*увырдоля"},  // redo
      {"c", E::Redone, "кув*ырдоля"},
      {"c", E::None, "кув*ырдоля"},
  };
  for (const auto& s : steps) {
    const CMarkLesson* lesson = nullptr;
    const E step = lessons.Follow(s.text, lesson);
    EXPECT_EQ(step, s.step) << s.text;
    if (step == E::Undone) {
      Unteach(dictionary, lesson->taught, lesson->previous);
    } else if (step == E::Redone) {
      TeachWord(dictionary, lesson->taught);
    }
    EXPECT_EQ(step == E::None, lesson == nullptr) << s.text;
    EXPECT_EQ(Form(dictionary, "кувырдоля"), s.form) << s.text;
  }
  // A new click after an undo: the undone one cannot be redone.
  CMarkLessons fresh;
  Click(fresh, dictionary, "a", "b", "кувырд*оля");
  const CMarkLesson* lesson = nullptr;
  EXPECT_EQ(fresh.Follow("a", lesson), E::Undone);
  Click(fresh, dictionary, "a", "d", "кувырдол*я");
  EXPECT_EQ(fresh.Follow("b", lesson), E::None);
}

}  // namespace
