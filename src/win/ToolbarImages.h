#pragma once

// clang-format off
#include <windows.h>  // before the headers that need it
// clang-format on
#include <commctrl.h>

// The five button images (the rhythm check, placing marks, the options, the
// clear page, removing marks), drawn for the window's DPI. 16 by 15 pixels at
// 96 DPI.
HIMAGELIST CreateToolbarImages(UINT dpi, SIZE& size);
