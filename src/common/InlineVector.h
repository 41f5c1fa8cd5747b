#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

// A vector of plain items that keeps up to N of them in itself and takes the
// heap only for more: a short run costs no allocation.
template <typename T, std::size_t N>
class CInlineVector {
  static_assert(std::is_trivially_copyable_v<T>);

 public:
  std::size_t size() const { return m_size; }
  bool empty() const { return m_size == 0; }
  T* begin() { return data(); }
  T* end() { return data() + m_size; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + m_size; }
  T& operator[](std::size_t k) { return data()[k]; }
  const T& operator[](std::size_t k) const { return data()[k]; }
  T& back() { return data()[m_size - 1]; }
  const T& back() const { return data()[m_size - 1]; }

  void reserve(std::size_t n) {
    if (n > N) {
      m_heap.reserve(n);
    }
  }
  T& emplace_back() {
    if (m_size < N) {
      m_inline[m_size] = T{};
      return m_inline[m_size++];
    }
    if (m_size == N) {
      m_heap.assign(m_inline.begin(), m_inline.end());
    }
    ++m_size;
    return m_heap.emplace_back();
  }
  void push_back(const T& item) { emplace_back() = item; }
  void clear() {
    m_size = 0;
    m_heap.clear();
  }

 private:
  T* data() { return m_size <= N ? m_inline.data() : m_heap.data(); }
  const T* data() const { return m_size <= N ? m_inline.data() : m_heap.data(); }

  std::array<T, N> m_inline{};
  std::vector<T> m_heap;  // all the items once there are more than N
  std::uint32_t m_size = 0;
};
