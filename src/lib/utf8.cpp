#include "lib/utf8.h"

namespace hv {
namespace {

constexpr std::string_view replacement = "\xEF\xBF\xBD";

// What begins at `at`: a whole character (its length), an invalid part (minus its length), or the
// valid start of a character that the end of the bytes cuts off (0).
int sequence_at(std::string_view bytes, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  const unsigned char lead = byte(at);
  if (lead < 0x80) return 1;
  int length = 0;
  unsigned char low = 0x80;
  unsigned char high = 0xBF;
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;   // no overlong forms
    if (lead == 0xED) high = 0x9F;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
  } else {
    return -1;
  }
  for (int i = 1; i < length; ++i) {
    const std::size_t index = at + static_cast<std::size_t>(i);
    if (index >= bytes.size()) return 0;
    const unsigned char next = byte(index);
    if (next < low || next > high) return -i;
    low = 0x80;
    high = 0xBF;
  }
  return length;
}

}  // namespace

bool is_valid_utf8(std::string_view bytes) {
  for (std::size_t at = 0; at < bytes.size();) {
    const int length = sequence_at(bytes, at);
    if (length <= 0) return false;
    at += static_cast<std::size_t>(length);
  }
  return true;
}

std::string to_utf8_lossy(std::string_view bytes, bool more_follows) {
  std::string out;
  out.reserve(bytes.size());
  std::size_t at = 0;
  while (at < bytes.size()) {
    // Runs of ASCII are copied whole: most text is mostly ASCII.
    std::size_t ascii = at;
    while (ascii < bytes.size() && static_cast<unsigned char>(bytes[ascii]) < 0x80) ++ascii;
    out.append(bytes.substr(at, ascii - at));
    at = ascii;
    if (at == bytes.size()) break;
    const int length = sequence_at(bytes, at);
    if (length > 0) {
      out.append(bytes.substr(at, static_cast<std::size_t>(length)));
      at += static_cast<std::size_t>(length);
    } else if (length == 0) {
      if (!more_follows) out.append(replacement);
      break;
    } else {
      out.append(replacement);
      at += static_cast<std::size_t>(-length);
    }
  }
  return out;
}

void cut_at_char_boundary(std::string& text, std::size_t limit) {
  if (text.size() <= limit) return;
  std::size_t end = limit;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  text.resize(end);
}

bool Utf8Checker::feed(std::string_view piece) {
  if (!valid_) return false;
  std::size_t at = 0;
  if (!pending_.empty()) {
    // Complete the character that the previous piece began.
    while (at < piece.size() && pending_.size() < 4) {
      pending_ += piece[at++];
      const int length = sequence_at(pending_, 0);
      if (length < 0) return valid_ = false;
      if (length > 0) break;
    }
    if (sequence_at(pending_, 0) == 0) return true;  // still incomplete: the piece was tiny
    pending_.clear();
  }
  while (at < piece.size()) {
    if (static_cast<unsigned char>(piece[at]) < 0x80) {
      ++at;
      continue;
    }
    const int length = sequence_at(piece, at);
    if (length < 0) return valid_ = false;
    if (length == 0) {
      pending_.assign(piece.substr(at));
      return true;
    }
    at += static_cast<std::size_t>(length);
  }
  return true;
}

}  // namespace hv
