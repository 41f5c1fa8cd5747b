#pragma once

#include <algorithm>
#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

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
