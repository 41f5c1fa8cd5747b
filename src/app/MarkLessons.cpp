/*
 * Follows the editor's undo and redo by text alone: a lesson moves between two stacks when the new
 * text equals the one stored before or after its click. Follow only moves lessons; the dictionary
 * changes in Unteach, whose previous takes what StoredForm returns.
 */
#include "app/MarkLessons.h"

#include "common/Letters.h"
#include "stress/StressDatabase.h"

void CMarkLessons::Add(CMarkLesson lesson) {
  m_done.push_back(std::move(lesson));
  // The 65th lesson pushes out the oldest.
  if (m_done.size() > kMost) {
    m_done.erase(m_done.begin());
  }
  // A new click: what was undone before it cannot come back by a redo.
  m_undone.clear();
}

CMarkLessons::EStep CMarkLessons::Follow(const std::string& text, const CMarkLesson*& lesson) {
  lesson = nullptr;
  if (!m_done.empty() && text == m_done.back().before) {
    m_undone.push_back(std::move(m_done.back()));
    m_done.pop_back();
    // Points into the vector, so it holds only until the next Add or Follow.
    lesson = &m_undone.back();
    return EStep::Undone;
  }
  if (!m_undone.empty() && text == m_undone.back().after) {
    m_done.push_back(std::move(m_undone.back()));
    m_undone.pop_back();
    lesson = &m_done.back();
    return EStep::Redone;
  }
  return EStep::None;
}

std::optional<std::string> StoredForm(const CStressDatabase& dictionary, const std::string& word) {
  if (const CStressEntry* entry = dictionary.Find(RemoveMarks(word))) {
    return entry->m_marked;
  }
  return std::nullopt;
}

void Unteach(CStressDatabase& dictionary, const std::string& taught, const std::optional<std::string>& previous) {
  if (previous) {
    TeachWord(dictionary, *previous);
  } else {
    dictionary.Forget(taught);
  }
}
