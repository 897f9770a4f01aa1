/*
 * Checks how a Range header and a file size become one byte range with both ends included, or
 * nothing when the header is malformed, lists several ranges or can't be met.
 */
#include "lib/byte_range.h"

#include <gtest/gtest.h>

namespace hv {
namespace {

TEST(ByteRange, HeaderForms) {
  struct Case {
    const char* header;
    std::uint64_t size;
    std::optional<ByteRange> expected;
  };
  // A suffix counts back from the end: 100 of 1000 bytes gives 900 to 999, and 5000 is cut to the
  // whole file.
  const Case cases[] = {
      {"bytes=0-99", 1000, ByteRange{0, 99}},
      {"bytes=900-", 1000, ByteRange{900, 999}},
      {"bytes=-100", 1000, ByteRange{900, 999}},
      {"bytes=-5000", 1000, ByteRange{0, 999}},
      {"bytes=500-5000", 1000, ByteRange{500, 999}},
      {"bytes=1000-", 1000, std::nullopt},
      {"bytes=5-4", 1000, std::nullopt},
      {"bytes=0-1,5-6", 1000, std::nullopt},
      {"items=0-1", 1000, std::nullopt},
      {"bytes=x-1", 1000, std::nullopt},
      {"bytes=-0", 1000, std::nullopt},
      {"bytes=0-", 0, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(parse_byte_range(c.header, c.size), c.expected) << c.header;
}

}  // namespace
}  // namespace hv
