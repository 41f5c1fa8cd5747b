/*
 * Settles whether bytes count as UTF-8 or cp1251, then hands them on in the encoding the caller
 * needs.
 */
#include "common/TextEncoding.h"

#include "common/Cp1251.h"

bool ReadsAsUtf8(std::string_view bytes, CTextEncoding encoding) {
  return encoding == CTextEncoding::Utf8 || (encoding == CTextEncoding::Auto && IsValidUtf8(bytes));
}

bool SkipByteOrderMark(std::string_view& bytes) {
  if (!bytes.starts_with(kUtf8ByteOrderMark)) {
    return false;
  }
  bytes.remove_prefix(kUtf8ByteOrderMark.size());
  return true;
}

std::string DecodeText(std::string_view bytes, CTextEncoding encoding) {
  // The byte-order mark is dropped only on the UTF-8 path; with Cp1251 forced, the same three
  // bytes stay in the text.
  if (!ReadsAsUtf8(bytes, encoding)) {
    return std::string(bytes);
  }
  SkipByteOrderMark(bytes);
  return Cp1251FromUtf8(bytes);
}

std::string DecodeTextToUtf8(std::string_view bytes, CTextEncoding encoding) {
  if (!ReadsAsUtf8(bytes, encoding)) {
    return Utf8FromCp1251(bytes);
  }
  SkipByteOrderMark(bytes);
  return std::string(bytes);
}
