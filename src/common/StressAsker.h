#pragma once

#include <cstddef>
#include <string>

// The two stress questions. The window answers them with dialogs, the tool at
// the terminal, the tests from a script. Words are cp1251.
constexpr int kTrueStressStop = 4;

class CStressAsker {
 public:
  virtual ~CStressAsker() = default;
  // Which letter of word (no marks, at most 64 bytes) is stressed: 1-based
  // index, 0 when the user confirmed without a choice, -1 when the user
  // declined (closed the question). preset is the program's guess (1-based
  // letter index, 0 for none), chosen already so that confirming accepts it.
  virtual int AskLetter(const std::string& word, int preset) = 0;
  // Which of two forms is right: 1 the stored one, 2 the new one, 3 both,
  // kTrueStressStop to keep the stored one and ask nothing more in this run.
  virtual int AskTrueStress(const std::string& stored, const std::string& newForm) = 0;
  // Where the word of the next question stands: its line (cp1251) and the
  // word's first byte and length there. An empty line: no line is known.
  virtual void SetWordPlace(const std::string& /*line*/, std::size_t /*begin*/, std::size_t /*length*/) {}
};

// The questions of one placement run: who answers them (nullptr: nobody, so
// nothing is asked), and whether the user has stopped them for this run.
struct CStressQuestions {
  CStressAsker* asker = nullptr;
  bool stopped = false;
};
