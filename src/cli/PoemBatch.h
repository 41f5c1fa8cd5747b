#pragma once

#include <chrono>
#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

#include "app/InOrder.h"
#include "cli/CliText.h"

// The poems of a batch, in order: each operand as given, a folder as every
// *.txt file below it (sorted by path), then the names listed in listFile (one
// per line, or NUL-separated; "-" reads them from standard input) when it is
// not empty. False, with the error written, when a folder holds no poem, when
// a folder or the list cannot be read, or when standard input is asked for
// twice. Below a folder, what cannot be read is said and left out, and
// incomplete (when given) becomes true.
bool CollectPoemFiles(const std::vector<std::string>& operands, const std::string& listFile, CCliIo& io,
                      std::vector<std::string>& files, bool* incomplete = nullptr);

class CLexiconAnswers;
class CStressDatabase;

// The lexicon's answers that the poems placed on this thread share, kept for
// the thread's next poem; nullptr without placement (place is nullptr).
CLexiconAnswers* ThreadLexiconAnswers(const CStressDatabase* place);

// Standard input of a batch, read once before the threads start.
struct CBatchInput {
  bool read = false;
  std::string bytes;
  std::string error;  // why it could not be read
};
// Reads standard input when names hold "-".
CBatchInput ReadBatchInput(const std::vector<std::string>& names, std::istream& in);

// The bytes of one poem of a batch; false, with error saying why, when the
// file cannot be read.
bool ReadBatchBytes(const std::string& name, const CBatchInput& input, std::string& bytes, std::string& error);

// "120 of 500 poems, 0:42 left" on a terminal's standard error, rewritten in
// place at most ten times a second and wiped at the end; silent otherwise.
// The time left is told once a few poems are done, from their pace.
class CBatchProgress {
 public:
  // rows: the output when it goes to the same terminal; the line is wiped
  // before each row and drawn again after it.
  CBatchProgress(std::ostream& err, bool enabled, std::size_t total, std::ostream* rows = nullptr);
  ~CBatchProgress();
  CBatchProgress(const CBatchProgress&) = delete;
  CBatchProgress& operator=(const CBatchProgress&) = delete;

  // Before a row is written.
  void BeforeRow();
  // After the row of poem done - 1.
  void Done(std::size_t done);

 private:
  void Wipe();

  std::ostream& m_err;
  bool m_enabled;
  std::size_t m_total;
  std::ostream* m_rows;
  std::size_t m_width = 0;
  std::chrono::steady_clock::time_point m_shown;
  // The pace is counted from the first poem done: the start (the lexicon read
  // for the first poem) says nothing of the rest.
  std::size_t m_firstDone = 0;
  std::chrono::steady_clock::time_point m_first;
};
