#pragma once

#include <commctrl.h>
#include <windows.h>

// The five button images (the rhythm check, placing marks, the options, the
// clear page, removing marks), drawn for the window's DPI. 16 by 15 pixels at
// 96 DPI.
HIMAGELIST CreateToolbarImages(UINT dpi, SIZE& size);
