#include "common/Settings.h"

// In a file of its own, so that a program that never names it leaves it out,
// and with it the look-up of the current folder at start-up.
CSettings g_Settings;
