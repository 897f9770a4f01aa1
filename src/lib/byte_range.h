// The single byte range of an HTTP "Range" header, as media elements send it for local files.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace hv {

struct ByteRange {
  std::uint64_t start = 0;
  std::uint64_t end = 0;  // inclusive
  friend bool operator==(const ByteRange&, const ByteRange&) = default;
};

// "bytes=START-END", "bytes=START-" or "bytes=-SUFFIX" within a file of `size` bytes; the end is cut
// to the file. Nothing when the header is malformed, holds several ranges or lies beyond the file.
std::optional<ByteRange> parse_byte_range(std::string_view header, std::uint64_t size);

}  // namespace hv
