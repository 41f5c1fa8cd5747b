#pragma once

#include <string>
#include <string_view>

// The text with "&", "<" and ">" written as "&amp;", "&lt;" and "&gt;";
// every other byte unchanged.
std::string EscapeHtml(std::string_view text);
