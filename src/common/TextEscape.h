#pragma once

#include <string>
#include <string_view>

// UTF-8 text made safe for a terminal: control characters (C0, DEL, C1) and
// bytes that are not UTF-8 are shown as \n, \t, \r or \xNN.
std::string EscapeForTerminal(std::string_view utf8);
