#pragma once

// One line of the edit field, copied for the text intake and the stress
// placement: at most g_LineBufferSize bytes and a terminating NUL.
constexpr int g_LineBufferSize = 256;
// One per thread, so that poems can be read on several threads at once.
extern thread_local char g_LineBuffer[g_LineBufferSize + 1];
