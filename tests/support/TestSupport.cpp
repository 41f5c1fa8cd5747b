/*
 * Converts test strings with the program's own cp1251 functions, one for each direction.
 */
#include "support/TestSupport.h"

#include "common/Cp1251.h"

std::string W(const std::string& utf8) { return Cp1251FromUtf8(utf8); }

std::string U(const std::string& cp1251) { return Utf8FromCp1251(cp1251); }
