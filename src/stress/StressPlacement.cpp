/*
 * Puts stress marks into a word, a line or a whole text. Without the lexicon, a text is cut into
 * lines and a line into runs of word characters, and a word reaches the dictionary, which may ask
 * the user, only when the simpler rules leave it open. With the lexicon, each level hands its
 * lines to PlaceLinesWithLexicon instead, a text in one call. What lies past the shared
 * g_LineBuffer bypasses placement and is joined on again afterwards.
 */
#include "stress/StressPlacement.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "common/Cp1251.h"
#include "common/Letters.h"
#include "common/LineBuffer.h"
#include "common/LineSource.h"
#include "stress/MetreChoice.h"
#include "stress/StressDatabase.h"
#include "verse/WordRules.h"

namespace {

// Tells the asker which line its questions are about, for as long as it lives.
class CWordPlace {
 public:
  CWordPlace(const std::string& line, CStressAsker* asker) : m_line(line), m_asker(asker) {}
  ~CWordPlace() {
    if (m_asker != nullptr) {
      m_asker->SetWordPlace(std::string(), 0, 0);
    }
  }
  CWordPlace(const CWordPlace&) = delete;
  CWordPlace& operator=(const CWordPlace&) = delete;
  void Set(std::size_t begin, std::size_t length) {
    if (m_asker != nullptr) {
      m_asker->SetWordPlace(m_line, begin, length);
    }
  }

 private:
  // Held by value, so it stays the line as it was before placement, to which the offsets given to
  // Set refer.
  const std::string m_line;
  CStressAsker* m_asker;
};

// Reads a whole line, however long, from the source.
std::string ReadWholeLine(const CLineSource& edit, int index, int knownLength) {
  std::vector<char> buffer;
  std::size_t size = static_cast<std::size_t>(knownLength) * 2;
  while (true) {
    buffer.resize(size);
    const int copied = edit.GetLine(index, buffer.data(), static_cast<int>(size));
    if (copied < static_cast<int>(size)) {
      return std::string(buffer.data(), static_cast<std::size_t>(std::max(copied, 0)));
    }
    size *= 2;
  }
}

}  // namespace

void PlaceStressInWord(std::string& word, CPlacementContext& context) {
  if (context.options.lexicon) {
    std::vector<std::string> lines = {word};
    PlaceLinesWithLexicon(lines, context, nullptr);
    word = std::move(lines[0]);
    return;
  }
  std::string plain = RemoveMarks(word);
  if (IsUnstressedByRule(plain)) {
    word = std::move(plain);
    return;
  }
  int position = 0;
  // With exactly one vowel the mark goes directly before it: "дом" gives position 1 and becomes
  // "д*ом".
  const int count = CountVowels(plain, position);
  if (count == 1) {
    plain.insert(static_cast<std::size_t>(position), 1, kStressMark);
    word = std::move(plain);
    return;
  }
  if (const std::size_t yo = FindStressedYo(plain); yo != std::string::npos) {
    plain.insert(yo, 1, kStressMark);
    word = std::move(plain);
    return;
  }
  // word still carries the marks it came with; only the rules above work on plain.
  context.dictionary.PlaceStress(word, context.Questions());
}

void PlaceStressesInLine(std::string& line, CPlacementContext& context) {
  if (line.size() < 2 || HasVowel(line) == 0) {
    return;
  }
  if (context.options.lexicon) {
    std::vector<std::string> lines = {line};
    PlaceLinesWithLexicon(lines, context, nullptr);
    line = std::move(lines[0]);
    return;
  }
  std::string out;
  out.reserve(line.size() + line.size() / 4);
  CWordPlace place(line, context.Asker());
  std::size_t i = 0;
  while (i < line.size()) {
    std::size_t end = i;
    while (end < line.size() && !IsWordChar(line[end])) {
      ++end;
    }
    out.append(line, i, end - i);
    i = end;
    while (end < line.size() && IsWordChar(line[end])) {
      ++end;
    }
    // The offsets count in the unmarked-up input, not in out, which grows with each mark: in "Мой
    // дом" the second word is set as 4, 3. At the end of the line no word is left and i already
    // equals the size.
    if (end > i) {
      std::string word = line.substr(i, end - i);
      place.Set(i, end - i);
      PlaceStressInWord(word, context);
      out += word;
      i = end;
    }
  }
  line = std::move(out);
}

std::vector<std::string> PlaceStressesInText(const CLineSource& edit, CPlacementContext& context,
                                             std::vector<std::vector<std::string>>* guessed,
                                             std::vector<std::vector<EStressDoubt>>* doubts) {
  // A stop during an earlier run must not silence this one.
  context.questions.stopped = false;
  const int count = edit.GetLineCount();
  std::vector<std::string> result;
  std::vector<std::string> rests;
  result.reserve(static_cast<std::size_t>(std::max(count, 0)));
  for (int i = 0; i < count; ++i) {
    const int copied = std::clamp(edit.GetLine(i, g_LineBuffer, g_LineBufferSize), 0, g_LineBufferSize);
    g_LineBuffer[copied] = '\0';
    std::string line(g_LineBuffer, static_cast<std::size_t>(copied));
    std::string rest;
    if (copied == g_LineBufferSize) {
      // A longer line: the part past the buffer is kept as it is, and so is a
      // word that the buffer cuts in two.
      rest = ReadWholeLine(edit, i, g_LineBufferSize).substr(line.size());
      // If the buffer ends in "мо" and the rest begins with "ре", "мо" moves over and "море" stays
      // unplaced as a whole. A single word filling the buffer leaves line empty.
      if (!rest.empty() && IsWordChar(rest.front())) {
        std::size_t cut = line.size();
        while (cut > 0 && IsWordChar(line[cut - 1])) {
          --cut;
        }
        rest.insert(0, line, cut);
        line.resize(cut);
      }
    }
    if (context.options.lexicon) {
      result.push_back(std::move(line));
      // Pushed for each line, even when empty, so that rests and result share their indexes when
      // joined below.
      rests.push_back(std::move(rest));
    } else {
      PlaceStressesInLine(line, context);
      result.push_back(line + rest);
    }
  }
  if (context.options.lexicon) {
    PlaceLinesWithLexicon(result, context, guessed, doubts);
    for (std::size_t i = 0; i < result.size(); ++i) {
      result[i] += rests[i];
    }
  } else {
    if (guessed != nullptr) {
      guessed->assign(result.size(), {});
    }
    if (doubts != nullptr) {
      doubts->assign(result.size(), {});
    }
  }
  return result;
}

int CountUnmarkedLines(const CLineSource& edit) {
  int unmarked = 0;
  for (int i = 0; i < edit.GetLineCount(); ++i) {
    const std::string line = ReadWholeLine(edit, i, g_LineBufferSize);
    int position = 0;
    // The line is read whole, so a mark beyond the line buffer counts too.
    if (CountVowels(line, position) >= 2 && HasStressMark(line) == 0) {
      ++unmarked;
    }
  }
  return unmarked;
}
