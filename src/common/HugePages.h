#pragma once

#include <cstddef>

// Asks the system to back a large buffer that is about to be filled with huge
// pages where it can, so that filling it takes a few page faults rather than
// one for every 4 KiB. Smaller buffers, and systems without such advice, are
// left as they are.
void AdviseHugePages(const void* data, std::size_t bytes);
