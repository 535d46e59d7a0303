/*
 * Writes bytes as URL text and reads them back; `UrlUnescaped` and `FormUnescaped` share one pass
 * and differ only in how it takes a plus.
 */
#include "server/api/url_text.h"

namespace mv::api {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
         c == '_' || c == '.' || c == '~';
}

std::string Unescaped(std::string_view text, bool plusIsBlank) {
  std::string plain;
  plain.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both digits must lie within the text, so a trailing %4 stays as it is. Decoded bytes are not
    // read again: %2541 gives %41.
    if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 &&
        HexDigit(text[i + 2]) >= 0) {
      plain += static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2]));
      i += 2;
    } else {
      plain += plusIsBlank && text[i] == '+' ? ' ' : text[i];
    }
  }
  return plain;
}

}  // namespace

std::string UrlEscaped(std::string_view text) {
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string escaped;
  for (const char c : text) {
    if (IsUnreserved(c)) {
      escaped += c;
    } else {
      // Where char is signed, a byte from 0x80 up would be negative and index before `kDigits`; as
      // unsigned, 0xC3 gives %C3.
      const auto byte = static_cast<unsigned char>(c);
      escaped += '%';
      escaped += kDigits[byte >> 4];
      escaped += kDigits[byte & 15];
    }
  }
  return escaped;
}

std::string UrlUnescaped(std::string_view text) { return Unescaped(text, false); }

std::string FormUnescaped(std::string_view text) { return Unescaped(text, true); }

}  // namespace mv::api
