/*
 * Splits the header's range at its first dash and works out inclusive offsets that always lie
 * inside the file.
 */
#include "lib/byte_range.h"

#include <algorithm>
#include <charconv>

namespace hv {
namespace {

// The whole text must be digits that fit 64 bits: "12x", an empty text or an overflowing number
// gives nothing.
std::optional<std::uint64_t> number(std::string_view text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<ByteRange> parse_byte_range(std::string_view header, std::uint64_t size) {
  // An empty file has no last byte, and size - 1 would wrap around.
  if (!header.starts_with("bytes=") || size == 0) return std::nullopt;
  header.remove_prefix(6);
  const auto dash = header.find('-');
  if (dash == std::string_view::npos || header.find(',') != std::string_view::npos) return std::nullopt;
  const auto first = header.substr(0, dash);
  const auto last = header.substr(dash + 1);
  if (first.empty()) {
    const auto suffix = number(last);
    if (!suffix || *suffix == 0) return std::nullopt;
    // Of 1000 bytes, "bytes=-200" gives 800 to 999; a suffix of 5000 is cut to 1000 and gives the
    // whole file.
    return ByteRange{size - std::min(*suffix, size), size - 1};
  }
  const auto start = number(first);
  if (!start || *start >= size) return std::nullopt;
  if (last.empty()) return ByteRange{*start, size - 1};
  const auto end = number(last);
  if (!end || *end < *start) return std::nullopt;
  // Of 1000 bytes, "bytes=500-2000" gives 500 to 999.
  return ByteRange{*start, std::min(*end, size - 1)};
}

}  // namespace hv
