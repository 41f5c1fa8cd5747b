#pragma once

#include <string>
#include <string_view>

// How the bytes of a poem file are taken: Auto reads them as UTF-8 when they
// are valid UTF-8 and as cp1251 otherwise.
enum class CTextEncoding { Auto, Utf8, Cp1251 };

// Whether the bytes are read as UTF-8: asked for, or valid UTF-8 when the
// encoding is left to the reader.
bool ReadsAsUtf8(std::string_view bytes, CTextEncoding encoding);

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";
// Removes a leading UTF-8 byte-order mark; true when there was one.
bool SkipByteOrderMark(std::string_view& bytes);

// Bytes as cp1251 for the core: taken as UTF-8 when ReadsAsUtf8 and
// converted, a leading byte-order mark skipped; otherwise as cp1251 unchanged.
std::string DecodeText(std::string_view bytes, CTextEncoding encoding);

// The same choice, but the result is UTF-8 for a text field: UTF-8 as it
// stands (a leading byte-order mark skipped), cp1251 converted.
std::string DecodeTextToUtf8(std::string_view bytes, CTextEncoding encoding);
