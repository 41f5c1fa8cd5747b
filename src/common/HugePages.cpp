#include "common/HugePages.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

void AdviseHugePages([[maybe_unused]] const void* data, [[maybe_unused]] std::size_t bytes) {
#if defined(__linux__) && defined(MADV_HUGEPAGE)
  // Only the whole huge pages inside the buffer: the advice covers pages, and
  // the memory around the buffer is not ours.
  constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
  const auto start = reinterpret_cast<std::uintptr_t>(data);
  const std::uintptr_t begin = (start + kHugePage - 1) & ~(kHugePage - 1);
  const std::uintptr_t end = (start + bytes) & ~(kHugePage - 1);
  if (end > begin) {
    // The first whole huge page, reached from the buffer's own pointer.
    void* const first = const_cast<char*>(static_cast<const char*>(data)) + (begin - start);
    // A refusal costs only the speed it would have brought.
    ::madvise(first, end - begin, MADV_HUGEPAGE);
  }
#endif
}
