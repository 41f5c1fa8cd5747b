#pragma once

#include <string>
#include <string_view>

// How the bytes of a poem file are taken: Auto reads them as UTF-8 when they
// are valid UTF-8 and as cp1251 otherwise.
enum class CTextEncoding { Auto, Utf8, Cp1251 };

// True when the bytes are to be read as UTF-8.
bool IsReadAsUtf8(std::string_view bytes, CTextEncoding encoding);

// Bytes as cp1251 for the core: taken as UTF-8 when IsReadAsUtf8 and
// converted, a leading byte-order mark skipped; otherwise as cp1251 unchanged.
std::string DecodeText(std::string_view bytes, CTextEncoding encoding);

// The same choice, but the result is UTF-8 for a text field: UTF-8 as it
// stands (a leading byte-order mark skipped), cp1251 converted.
std::string DecodeTextToUtf8(std::string_view bytes, CTextEncoding encoding);
