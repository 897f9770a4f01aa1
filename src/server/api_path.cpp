/*
 * Checks the path and method a page supplies before a call is built from them.
 */
#include "server/api_path.h"

#include <algorithm>

#include "lib/form_urlencoded.h"

namespace hv {
namespace {

constexpr std::string_view api_prefix = "/api/v1/";

bool has_dot_segment(std::string_view path) {
  // Decoding comes before splitting, so "/api/v1/%2e%2e/x" is seen as "/api/v1/../x" and an
  // encoded slash separates segments too.
  const std::string decoded = percent_decode(path);
  std::size_t start = 0;
  for (;;) {
    const std::size_t end = decoded.find_first_of("/\\", start);
    // For the last segment `end` is npos, and `substr` cuts the oversized length to what remains.
    const std::string_view segment = std::string_view(decoded).substr(start, end - start);
    if (segment == "." || segment == "..") return true;
    if (end == std::string::npos) return false;
    start = end + 1;
  }
}

// The token characters of HTTP: ASCII letters, digits and !#$%&'*+-.^_`|~
bool is_token_char(char c) {
  const bool alnum = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
  return alnum || std::string_view("!#$%&'*+-.^_`|~").find(c) != std::string_view::npos;
}

}  // namespace

Status check_api_path(std::string_view path) {
  // Dots after "?" or "#" are data, not path segments, so "?q=../a" is allowed.
  const std::string_view before_query = path.substr(0, path.find_first_of("?#"));
  if (!path.starts_with(api_prefix) || has_dot_segment(before_query)) {
    return fail(api_error(0, "bad_path", "Only Desktop API paths are allowed."));
  }
  return {};
}

Result<std::string> http_method(std::string_view method) {
  // `all_of` holds for an empty range, so emptiness needs its own test.
  if (method.empty() || !std::all_of(method.begin(), method.end(), is_token_char)) {
    return fail(api_error(0, "bad_method", "Unknown method."));
  }
  std::string upper(method);
  // Maps ASCII letters by hand, independent of the locale: "patch" becomes "PATCH".
  std::transform(upper.begin(), upper.end(), upper.begin(),
                 [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; });
  return upper;
}

}  // namespace hv
