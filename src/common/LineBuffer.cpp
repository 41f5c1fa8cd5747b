/*
 * Gives each thread its own zeroed line buffer with room for the NUL.
 */
#include "common/LineBuffer.h"

thread_local char g_LineBuffer[g_LineBufferSize + 1] = {};
