#pragma once

#include <memory>
#include <mutex>
#include <vector>

// Each thread's own T, made by make() on the thread's first call and kept
// until the process ends. A thread holds only a plain pointer to it, since
// MinGW's runtime may free a thread's storage before it runs the destructors
// of its thread_local objects. Each call site (its lambda) has rooms of its own.
template <class T, class Make>
T& ThreadRoom(Make make) {
  static std::mutex guard;
  static std::vector<std::unique_ptr<T>> rooms;
  thread_local T* mine = nullptr;
  if (mine == nullptr) {
    const std::lock_guard<std::mutex> lock(guard);
    rooms.push_back(make());
    mine = rooms.back().get();
  }
  return *mine;
}
