#pragma once

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "cli/CliText.h"
#include "common/StressDoubt.h"
#include "common/TextEncoding.h"
#include "verse/Poem.h"

class CStressDatabase;

// The poems of a batch, in order: each operand as given, a folder as every
// *.txt file below it (sorted by path), then the names listed in listFile (one
// per line, or NUL-separated; "-" reads them from standard input) when it is
// not empty. False, with the error written, when a folder holds no poem, when
// a folder or the list cannot be read, or when standard input is asked for
// twice. Below a folder, what cannot be read is said and left out, and
// incomplete (when given) becomes true.
bool CollectPoemFiles(const std::vector<std::string>& operands, const std::string& listFile, CCliIo& io,
                      std::vector<std::string>& files, bool* incomplete = nullptr);

// Standard input of a batch, read once before the threads start.
struct CBatchInput {
  bool read = false;
  std::string bytes;
  std::string error;  // why it could not be read
};
// Reads standard input when names hold "-".
CBatchInput ReadBatchInput(const std::vector<std::string>& names, std::istream& in);

// One poem of a batch: read, its marks placed first when asked, taken in.
struct CBatchPoem {
  bool read = false;  // false: error says why the file could not be read
  std::string error;
  std::string text;  // cp1251, after placement
  CTextRefusal refusal;
  CPoem poem;                                     // taken in unless refused
  std::vector<std::vector<std::string>> guessed;  // with placement: each line's words in doubt
  std::vector<std::vector<EStressDoubt>> doubts;  // and the reason of each
};
// place: the dictionary to place the marks with first (unchanged), or nullptr.
CBatchPoem ReadBatchPoem(const std::string& name, CTextEncoding encoding, const CBatchInput& input,
                         const CStressDatabase* place);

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

// Runs work(i) for i from 0 to count - 1 on up to threads threads and hands
// every outcome to emit in the order of i, as soon as it and all before it are
// done; the threads run no more than a bounded distance ahead of emit, so the
// memory stays small however many poems there are. Once keepGoing (when
// given) is false after an emit, no more work starts and nothing more is
// emitted. An exception of work or emit (out of memory) stops the threads and
// comes out of RunInOrder.
template <typename Outcome>
void RunInOrder(std::size_t count, unsigned threads, const std::function<Outcome(std::size_t)>& work,
                const std::function<void(std::size_t, Outcome&)>& emit,
                const std::function<bool()>& keepGoing = nullptr) {
  std::vector<std::optional<Outcome>> done(count);
  std::mutex mutex;
  std::condition_variable changed;
  std::size_t next = 0;
  std::size_t emitted = 0;
  std::exception_ptr failure;
  const std::size_t ahead = static_cast<std::size_t>(std::max(threads, 1U)) * 16;
  const auto worker = [&] {
    for (;;) {
      std::size_t i = 0;
      {
        std::unique_lock<std::mutex> lock(mutex);
        changed.wait(lock, [&] { return next >= count || next < emitted + ahead; });
        if (next >= count) {
          return;
        }
        i = next++;
      }
      try {
        Outcome outcome = work(i);
        const std::lock_guard<std::mutex> lock(mutex);
        done[i] = std::move(outcome);
      } catch (...) {
        const std::lock_guard<std::mutex> lock(mutex);
        if (!failure) {
          failure = std::current_exception();
        }
        next = count;
      }
      changed.notify_all();
    }
  };
  threads = std::max(1U, std::min(threads, static_cast<unsigned>(std::max<std::size_t>(count, 1))));
  std::vector<std::thread> pool;
  pool.reserve(threads);
  for (unsigned t = 0; t < threads; ++t) {
    pool.emplace_back(worker);
  }
  const auto stop = [&] {
    {
      const std::lock_guard<std::mutex> lock(mutex);
      next = count;
    }
    changed.notify_all();
    for (std::thread& thread : pool) {
      thread.join();
    }
  };
  for (std::size_t i = 0; i < count; ++i) {
    Outcome outcome;
    {
      std::unique_lock<std::mutex> lock(mutex);
      changed.wait(lock, [&] { return done[i].has_value() || failure; });
      if (failure) {
        lock.unlock();
        stop();
        std::rethrow_exception(failure);
      }
      outcome = std::move(*done[i]);
      done[i].reset();
      emitted = i + 1;
    }
    changed.notify_all();
    try {
      emit(i, outcome);
    } catch (...) {
      stop();
      throw;
    }
    if (keepGoing && !keepGoing()) {
      break;
    }
  }
  stop();
}
