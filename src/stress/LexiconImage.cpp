/*
 * Turns the lexicon's text file into one block of bytes and opens such a block without copying it.
 * BuildLexiconImage decodes the forms into a pool, derives the ё and reversed orders from them,
 * and has WriteImage lay out the sections. AddRuledStresses reads that image back, rewrites the
 * pool with further stress bytes and adds the index by first two bytes. ReadLexiconImage checks
 * the header and points the tables into the caller's bytes, so these must outlive the tables.
 * Writer and reader share the magic, the section order and the padding rule, which have to change
 * together.
 */
#include "stress/LexiconImage.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "common/Letters.h"

static_assert(std::endian::native == std::endian::little, "the lexicon image is little-endian");
// Entries are written and read back as raw memory, so their size is part of the format.
static_assert(sizeof(CLexiconImageEntry) == 8 && sizeof(CLexiconImageYo) == 8);

namespace {

constexpr char kLowerYo = static_cast<char>(0xB8);
constexpr char kLowerYe = static_cast<char>(0xE5);
constexpr std::string_view kFileMagic = "RITMOVID-LEXICON 1\n";
// The image: this magic (16 bytes), its flags (32-bit), the size of each of
// its six sections (32-bit), then the sections in that order, each padded to
// 8 bytes.
constexpr std::string_view kImageMagic = "RITMOVID-IMAGE2\n";
constexpr std::size_t kSections = 6;
// 16 + 4 + 24 = 44 bytes, which padding brings to 48, where the first section starts.
constexpr std::size_t kHeader = 16 + 4 + 4 * kSections;
constexpr std::uint32_t kRuled = 1;  // flag: the entries carry their ruled stresses

// The sixteen bytes 0x30 to 0x3F stand for syllables 0 to 15. The first of them ends the word in a
// file line, so a word's own suffix cannot contain one.
bool IsStressByte(char c) { return c >= '0' && c <= '?'; }

std::size_t Padded(std::size_t n) { return (n + 7) / 8 * 8; }

template <typename T>
std::string_view Bytes(std::span<const T> v) {
  return {reinterpret_cast<const char*>(v.data()), v.size() * sizeof(T)};
}

// The forms sorted by their reversed words: by the first eight bytes of the
// reversed word, then by the whole reversed word within runs of equal bytes.
std::vector<std::uint32_t> EndingOrder(std::string_view pool, const std::vector<CLexiconImageEntry>& entries) {
  // The reversed words are laid end to end without their stress bytes, so they need offsets of
  // their own; the lengths are still those of the entries.
  std::string reversedPool;
  reversedPool.reserve(pool.size());
  std::vector<std::uint32_t> offsets(entries.size());
  for (std::size_t k = 0; k < entries.size(); ++k) {
    offsets[k] = static_cast<std::uint32_t>(reversedPool.size());
    const std::string_view word = pool.substr(entries[k].offset, entries[k].length);
    reversedPool.append(word.rbegin(), word.rend());
  }
  const auto reversed = [&](std::uint32_t k) {
    return std::string_view(reversedPool.data() + offsets[k], entries[k].length);
  };
  std::vector<std::pair<std::uint64_t, std::uint32_t>> keys(entries.size());
  for (std::uint32_t k = 0; k < keys.size(); ++k) {
    const std::string_view r = reversed(k);
    std::uint64_t key = 0;
    for (std::size_t b = 0; b < 8; ++b) {
      // The word's last letter lands in the highest byte, so comparing two keys as integers
      // compares the endings byte by byte. Words shorter than eight bytes are filled with zeros,
      // which puts them ahead of longer words with the same ending.
      key = (key << 8) | (b < r.size() ? static_cast<unsigned char>(r[b]) : 0U);
    }
    keys[k] = {key, k};
  }
  std::sort(keys.begin(), keys.end());
  // Equal keys settle only the last eight bytes, so each run of them is sorted again by the whole
  // reversed word.
  for (std::size_t k = 0; k < keys.size();) {
    std::size_t end = k + 1;
    while (end < keys.size() && keys[end].first == keys[k].first) {
      ++end;
    }
    if (end - k > 1) {
      std::sort(keys.begin() + static_cast<std::ptrdiff_t>(k), keys.begin() + static_cast<std::ptrdiff_t>(end),
                [&reversed](const auto& a, const auto& b) { return reversed(a.second) < reversed(b.second); });
    }
    k = end;
  }
  std::vector<std::uint32_t> order(keys.size());
  for (std::size_t k = 0; k < keys.size(); ++k) {
    order[k] = keys[k].second;
  }
  return order;
}

std::string WriteImage(const std::array<std::string_view, kSections>& sections, std::uint32_t flags) {
  std::string image(kImageMagic);
  image.append(reinterpret_cast<const char*>(&flags), sizeof flags);
  for (const std::string_view section : sections) {
    // The size is stored without padding, so that the reader gets the exact number of elements; it
    // pads the size again to find the next section.
    const auto size = static_cast<std::uint32_t>(section.size());
    image.append(reinterpret_cast<const char*>(&size), sizeof size);
  }
  image.resize(Padded(image.size()), '\0');
  for (const std::string_view section : sections) {
    image.append(section);
    image.resize(Padded(image.size()), '\0');
  }
  return image;
}

}  // namespace

std::string BuildLexiconImage(std::string_view bytes, int holdOutEvery, CHeldOutForms* heldOut) {
  std::string pool;
  std::vector<CLexiconImageEntry> entries;
  if (bytes.substr(0, kFileMagic.size()) == kFileMagic) {
    bytes.remove_prefix(kFileMagic.size());
    pool.reserve(bytes.size() * 5 / 2);
    entries.reserve(bytes.size() / 5);
  } else {
    // With no bytes left the loop below does nothing, and the result is still a readable image,
    // only without entries.
    bytes = {};
  }
  std::string previous;
  std::size_t i = 0;
  std::size_t index = 0;
  while (i < bytes.size()) {
    // Each line holds a count byte, the letters that differ from the previous form, then the
    // stress bytes. After "abc", the line "\"d2" has the count 0x22 - 0x20 = 2, keeps "ab" and
    // gives "abd" with stress 2.
    const std::size_t shared = static_cast<unsigned char>(bytes[i]) - 0x20U;
    // The count byte is passed before the scan for stress bytes, since a count of 16 is itself '0'
    // (0x20 + 16 = 0x30) and would end the word at once.
    ++i;
    std::size_t end = i;
    while (end < bytes.size() && !IsStressByte(bytes[end]) && bytes[end] != '\n') {
      ++end;
    }
    // The limit keeps a count larger than the previous form from lengthening it with zero bytes.
    previous.resize(std::min(shared, previous.size()));
    previous.append(bytes.substr(i, end - i));
    i = end;
    std::size_t stressEnd = i;
    while (stressEnd < bytes.size() && bytes[stressEnd] != '\n') {
      ++stressEnd;
    }
    const std::string_view stresses = bytes.substr(i, stressEnd - i);
    i = stressEnd + 1;
    // Lengths and stress counts must fit in one byte of an entry. A skipped form stays in
    // previous, because the next line's count refers to it, but it does not advance index.
    if (previous.size() > 255 || stresses.empty() || stresses.size() > 255) {
      continue;
    }
    ++index;
    // index starts at 1, so with n = 3 the third, sixth and ninth accepted forms are left out.
    // Like skipped forms, they remain the base for the next line.
    if (holdOutEvery > 0 && index % static_cast<std::size_t>(holdOutEvery) == 0) {
      if (heldOut != nullptr) {
        std::vector<int> list;
        for (const char c : stresses) {
          list.push_back(c - '0');
        }
        heldOut->emplace_back(previous, std::move(list));
      }
      continue;
    }
    int vowels = 0;
    for (const char c : previous) {
      vowels += IsVowel(c) != 0 ? 1 : 0;
    }
    // The offset is taken before the word is appended, and the stress bytes must follow the word
    // directly, as they are found at offset + length.
    entries.push_back({static_cast<std::uint32_t>(pool.size()), static_cast<std::uint8_t>(previous.size()),
                       static_cast<std::uint8_t>(stresses.size()), static_cast<std::uint8_t>(std::min(vowels, 255)),
                       0});
    pool += previous;
    pool.append(stresses);
  }
  std::string folded;
  std::vector<CLexiconImageYo> yo;
  for (std::uint32_t k = 0; k < entries.size(); ++k) {
    const std::string_view word(pool.data() + entries[k].offset, entries[k].length);
    if (word.find(kLowerYo) == std::string_view::npos) {
      continue;
    }
    // One byte replaces another, so the folded word is as long as the original and the entry's
    // length serves for both.
    yo.push_back({static_cast<std::uint32_t>(folded.size()), k});
    for (const char c : word) {
      folded += c == kLowerYo ? kLowerYe : c;
    }
  }
  const auto foldedWord = [&](const CLexiconImageYo& p) {
    return std::string_view(folded.data() + p.offset, entries[p.entry].length);
  };
  // string_view compares char as unsigned, so Cyrillic letters above 0x7F sort after ASCII, in
  // true byte order.
  std::sort(yo.begin(), yo.end(), [&](const auto& a, const auto& b) { return foldedWord(a) < foldedWord(b); });
  const std::vector<std::uint32_t> byEnding = EndingOrder(pool, entries);

  // The sixth section stays empty and the flags are 0, so a reader sees neither the index nor
  // ruled stresses until AddRuledStresses has run.
  return WriteImage({pool, Bytes<CLexiconImageEntry>(entries), folded, Bytes<CLexiconImageYo>(yo),
                     Bytes<std::uint32_t>(byEnding), std::string_view()},
                    0);
}

// Returns an empty string when the image cannot be read or ruled does not have one item for each
// entry.
std::string AddRuledStresses(std::string_view image, const std::vector<std::string>& ruled) {
  CLexiconTables tables;
  if (!ReadLexiconImage(image, tables) || ruled.size() != tables.entries.size()) {
    return {};
  }
  std::string pool;
  pool.reserve(tables.pool.size() * 5 / 4);
  std::vector<CLexiconImageEntry> entries(tables.entries.begin(), tables.entries.end());
  for (std::size_t k = 0; k < entries.size(); ++k) {
    CLexiconImageEntry& e = entries[k];
    // Word and listed stresses are copied as one slice. Ruled bytes already in the image are left
    // behind, so new ones replace them.
    const std::string_view own = tables.pool.substr(e.offset, std::size_t{e.length} + e.stressCount);
    e.offset = static_cast<std::uint32_t>(pool.size());
    e.ruledCount = static_cast<std::uint8_t>(std::min<std::size_t>(ruled[k].size(), 255));
    pool += own;
    pool.append(ruled[k], 0, e.ruledCount);
  }
  // The first entry of each first two bytes, the entries being in byte order.
  std::vector<std::uint32_t> byStart(65537);
  std::size_t at = 0;
  // at only moves forward, which relies on the entries being in byte order. With just "ab" (97 *
  // 256 + 98 = 24930) and "b" (25088), keys up to 24930 get 0, keys 24931 to 25088 get 1 and later
  // ones 2. The last key, 65536, is above every possible start and so gets the number of entries.
  for (std::size_t key = 0; key < byStart.size(); ++key) {
    while (at < entries.size()) {
      const std::string_view word = std::string_view(pool).substr(entries[at].offset, entries[at].length);
      const std::size_t start = word.empty() ? 0
                                             : static_cast<std::size_t>(static_cast<unsigned char>(word[0])) * 256 +
                                                   (word.size() > 1 ? static_cast<unsigned char>(word[1]) : 0U);
      if (start >= key) {
        break;
      }
      ++at;
    }
    byStart[key] = static_cast<std::uint32_t>(at);
  }
  // The folded, ё and reversed tables refer to entries by number or to the folded pool, never to
  // the main pool, so they stay valid though the offsets have moved.
  return WriteImage({pool, Bytes<CLexiconImageEntry>(entries), tables.folded, Bytes(tables.yo), Bytes(tables.byEnding),
                     Bytes<std::uint32_t>(byStart)},
                    kRuled);
}

bool ReadLexiconImage(std::string_view image, CLexiconTables& tables) {
  tables = CLexiconTables{};
  // The alignment is checked because the tables are read through pointers to 32-bit fields
  // straight from these bytes.
  if (image.size() < kHeader || image.substr(0, kImageMagic.size()) != kImageMagic ||
      reinterpret_cast<std::uintptr_t>(image.data()) % 8 != 0) {
    return false;
  }
  // The sections are gathered here first, so a failure halfway leaves the caller's tables empty.
  std::string_view parts[kSections];
  std::size_t at = Padded(kHeader);
  for (std::size_t s = 0; s < kSections; ++s) {
    std::uint32_t size = 0;
    std::memcpy(&size, image.data() + kImageMagic.size() + 4 + 4 * s, sizeof size);
    // at is compared first, since the subtraction would wrap around if at were past the end.
    if (at > image.size() || size > image.size() - at) {
      return false;
    }
    parts[s] = image.substr(at, size);
    at += Padded(size);
  }
  // The pointer argument is never read; it only carries the element type.
  const auto span = [](std::string_view part, auto* type) {
    using T = std::remove_pointer_t<decltype(type)>;
    return std::span<const T>(reinterpret_cast<const T*>(part.data()), part.size() / sizeof(T));
  };
  tables.pool = parts[0];
  tables.entries = span(parts[1], static_cast<CLexiconImageEntry*>(nullptr));
  tables.folded = parts[2];
  tables.yo = span(parts[3], static_cast<CLexiconImageYo*>(nullptr));
  tables.byEnding = span(parts[4], static_cast<std::uint32_t*>(nullptr));
  tables.byStart = span(parts[5], static_cast<std::uint32_t*>(nullptr));
  // The index is either absent or has one place for each of the 65536 two-byte starts and one for
  // the end.
  if (!tables.byStart.empty() && tables.byStart.size() != 65537) {
    tables = CLexiconTables{};
    return false;
  }
  std::uint32_t flags = 0;
  std::memcpy(&flags, image.data() + kImageMagic.size(), sizeof flags);
  tables.ruled = (flags & kRuled) != 0;
  return true;
}
