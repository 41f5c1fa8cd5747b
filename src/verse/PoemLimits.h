#pragma once

#include <cstddef>

#include "verse/TextRefusal.h"

// What one poem may hold. Within these the rhythm check and the placement
// take time and memory in proportion to the text (at most about a second and
// 400 MB); a longer text is refused, in the window, the tool and the page
// alike.
// The empty line after a last line break does not count.
constexpr int kMaxPoemLines = 20000;
// Characters (cp1251 bytes) of the lines as they are read: of a line longer
// than the line buffer only what the buffer takes counts.
constexpr std::size_t kMaxPoemBytes = std::size_t{1} << 20;

// The refusal of a text of lines lines and bytes characters when it is over
// either limit; no refusal otherwise.
CTextRefusal CheckPoemSize(int lines, std::size_t bytes);
