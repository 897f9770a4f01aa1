// UTF-8 as the commands need it: strict checks, lossy decoding of file names, plain text and what
// arrives from outside, and cutting a text at a character boundary.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace hv {

bool is_valid_utf8(std::string_view bytes);

// The bytes with every invalid sequence replaced by U+FFFD (one replacement for each maximal part of
// a sequence that could have been valid). When `more_follows`, the input is the front of a longer
// text: a sequence cut off by its end is left out instead of replaced.
std::string to_utf8_lossy(std::string_view bytes, bool more_follows = false);

// Cuts valid UTF-8 to at most `limit` bytes, at the last character boundary not beyond it.
void cut_at_char_boundary(std::string& text, std::size_t limit);

// Checks UTF-8 that arrives in pieces; a sequence may straddle two pieces.
class Utf8Checker {
 public:
  // False once the bytes so far cannot be valid UTF-8.
  bool feed(std::string_view piece);
  // True when everything fed was valid and ended on a character boundary.
  bool finish() const { return valid_ && pending_.empty(); }

 private:
  std::string pending_;  // the start of a sequence that the next piece completes
  bool valid_ = true;
};

}  // namespace hv
