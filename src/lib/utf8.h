// Checking UTF-8 text, and reading bytes as UTF-8 with invalid sequences replaced.
#pragma once

#include <string>
#include <string_view>

namespace hv {

bool is_valid_utf8(std::string_view bytes);

// The bytes with each invalid sequence replaced by U+FFFD (the longest valid start of a sequence
// counts as one invalid sequence).
std::string utf8_lossy(std::string_view bytes);

}  // namespace hv
