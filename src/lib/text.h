// Joining texts and numbers into one message (this compiler's library has no std::format).
#pragma once

#include <concepts>
#include <string>
#include <string_view>

namespace hv {

namespace detail {
inline void append(std::string& out, std::string_view text) { out += text; }
inline void append(std::string& out, char c) { out += c; }
template <std::integral N>
  requires(!std::same_as<N, char> && !std::same_as<N, bool>)
void append(std::string& out, N number) {
  out += std::to_string(number);
}
}  // namespace detail

template <class... Parts>
std::string concat(const Parts&... parts) {
  std::string out;
  (detail::append(out, parts), ...);
  return out;
}

}  // namespace hv
