#pragma once

// One line of the edit field, copied for the text intake and the stress
// placement: at most g_LineBufferSize bytes and a terminating NUL.
constexpr int g_LineBufferSize = 256;
extern char g_LineBuffer[g_LineBufferSize + 1];
