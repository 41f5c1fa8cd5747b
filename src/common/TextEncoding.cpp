#include "common/TextEncoding.h"

#include "common/Cp1251.h"

namespace {

std::string_view SkipByteOrderMark(std::string_view bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) {
    bytes.remove_prefix(kByteOrderMark.size());
  }
  return bytes;
}

}  // namespace

bool IsReadAsUtf8(std::string_view bytes, CTextEncoding encoding) {
  return encoding == CTextEncoding::Utf8 || (encoding == CTextEncoding::Auto && IsValidUtf8(bytes));
}

std::string DecodeText(std::string_view bytes, CTextEncoding encoding) {
  if (!IsReadAsUtf8(bytes, encoding)) {
    return std::string(bytes);
  }
  return Cp1251FromUtf8(SkipByteOrderMark(bytes));
}

std::string DecodeTextToUtf8(std::string_view bytes, CTextEncoding encoding) {
  if (!IsReadAsUtf8(bytes, encoding)) {
    return Utf8FromCp1251(bytes);
  }
  return std::string(SkipByteOrderMark(bytes));
}
