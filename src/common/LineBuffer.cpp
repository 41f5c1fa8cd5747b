#include "common/LineBuffer.h"

char g_LineBuffer[g_LineBufferSize + 1] = {};
