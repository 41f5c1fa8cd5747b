#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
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
  // Puts item before position at, the items from there on one place later.
  T* insert(const T* at, const T& item) {
    const auto index = static_cast<std::size_t>(at - data());
    emplace_back();
    T* items = data();
    for (std::size_t k = m_size - 1; k > index; --k) {
      items[k] = items[k - 1];
    }
    items[index] = item;
    return items + index;
  }
  // Puts the items of [first, last) before position at.
  template <typename Iterator>
  void insert(const T* at, Iterator first, Iterator last) {
    auto index = static_cast<std::size_t>(at - data());
    for (; first != last; ++first) {
      insert(data() + index++, *first);
    }
  }
  // Takes out the items of [first, last), the later ones moving up.
  void erase(const T* first, const T* last) {
    const auto from = static_cast<std::size_t>(first - data());
    const auto gap = static_cast<std::size_t>(last - first);
    T* items = data();
    for (std::size_t k = from; k + gap < m_size; ++k) {
      items[k] = items[k + gap];
    }
    m_size -= static_cast<std::uint32_t>(gap);
    if (m_size <= N && !m_heap.empty()) {
      std::copy(m_heap.begin(), m_heap.begin() + m_size, m_inline.begin());
      m_heap.clear();
    }
    if (m_size > N) {
      m_heap.resize(m_size);
    }
  }
  template <typename Iterator>
  void assign(Iterator first, Iterator last) {
    clear();
    insert(end(), first, last);
  }
  CInlineVector& operator=(std::initializer_list<T> items) {
    assign(items.begin(), items.end());
    return *this;
  }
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
