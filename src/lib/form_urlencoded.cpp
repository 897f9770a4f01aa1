/*
 * Turns names and values into query text and back. Writing goes from form_query through
 * form_encode, one byte at a time; reading goes from query_param through form_decode to
 * percent_decode. Both sides keep "&" and "=" as separators by encoding before joining and
 * splitting before decoding. The functions share no state.
 */
#include "lib/form_urlencoded.h"

#include "lib/utf8.h"

namespace hv {
namespace {

int hex_value(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool stays(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '*' || c == '-' ||
         c == '.' || c == '_';
}

}  // namespace

std::string form_encode(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    if (stays(c)) {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      // A plain char may be negative, which would index before the table. As unsigned, byte 0xC3
      // gives 12 and 3, so "%C3".
      const auto byte = static_cast<unsigned char>(c);
      out += '%';
      out += hex[byte >> 4];
      out += hex[byte & 15];
    }
  }
  return out;
}

std::string form_query(const std::vector<std::pair<std::string, std::string>>& pairs) {
  std::string out;
  for (const auto& [name, value] : pairs) {
    if (!out.empty()) out += '&';
    out += form_encode(name);
    out += '=';
    out += form_encode(value);
  }
  return out;
}

std::string percent_decode(std::string_view text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // A "%" without two hexadecimal digits after it is kept as text, so "100%" and "%zz" come back
    // unchanged.
    if (text[i] == '%' && i + 2 < text.size() && hex_value(text[i + 1]) >= 0 && hex_value(text[i + 2]) >= 0) {
      bytes += static_cast<char>(hex_value(text[i + 1]) * 16 + hex_value(text[i + 2]));
      i += 2;
    } else {
      bytes += text[i];
    }
  }
  return bytes;
}

std::string form_decode(std::string_view text) {
  // Blanks are put in before the percent decoding, so an encoded plus survives: "a%2Bb+c" becomes
  // "a+b c".
  std::string spaced(text);
  for (char& c : spaced) {
    if (c == '+') c = ' ';
  }
  return to_utf8_lossy(percent_decode(spaced));
}

std::optional<std::string> query_param(std::string_view url, std::string_view name) {
  const auto mark = url.find('?');
  if (mark == std::string_view::npos) return std::nullopt;
  std::string_view query = url.substr(mark + 1);
  query = query.substr(0, query.find('#'));
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view piece = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    if (piece.empty()) continue;
    const auto equals = piece.find('=');
    if (form_decode(piece.substr(0, equals)) != name) continue;
    // A name without "=" counts as present with an empty value. Only the first "=" splits, so
    // "a=b=c" gives "b=c".
    return equals == std::string_view::npos ? std::string() : form_decode(piece.substr(equals + 1));
  }
  return std::nullopt;
}

}  // namespace hv
