/*
 * Turns the text of an HTTP request head into a file path with its options, or into the status to
 * refuse it with, and writes the head of the answer. The checks run in order: shape of the request
 * line, method, host, token, then path, and the first that fails decides the status. The path is
 * only decoded here, not looked up on disk.
 */
#include "lib/media_request.h"

#include "lib/form_urlencoded.h"
#include "lib/text.h"

namespace hv {
namespace {

constexpr MediaRefusal malformed{400, "Bad Request"};
constexpr MediaRefusal not_ours{403, "Forbidden"};
constexpr MediaRefusal wrong_method{405, "Method Not Allowed"};

// Compares without stopping at the first difference, so the time taken tells nothing of the token.
bool same_token(std::string_view given, std::string_view token) {
  if (given.size() != token.size()) return false;
  unsigned char difference = 0;
  for (std::size_t i = 0; i < token.size(); ++i) difference |= static_cast<unsigned char>(given[i] ^ token[i]);
  return difference == 0;
}

}  // namespace

std::expected<MediaRequest, MediaRefusal> parse_media_request(std::string_view head, std::string_view token) {
  const auto line_end = head.find("\r\n");
  const std::string_view request_line = head.substr(0, line_end);
  const auto first_space = request_line.find(' ');
  // With no first space, npos + 1 wraps to 0 and this search is harmless; both results are tested
  // before use.
  const auto second_space = request_line.find(' ', first_space + 1);
  if (first_space == std::string_view::npos || second_space == std::string_view::npos)
    return std::unexpected(malformed);
  const std::string_view method = request_line.substr(0, first_space);
  std::string_view target = request_line.substr(first_space + 1, second_space - first_space - 1);
  if (!request_line.substr(second_space + 1).starts_with("HTTP/1.")) return std::unexpected(malformed);
  if (method != "GET" && method != "HEAD") return std::unexpected(wrong_method);

  MediaRequest request;
  request.head_only = method == "HEAD";
  std::optional<std::string> host;
  std::string_view rest = line_end == std::string_view::npos ? std::string_view() : head.substr(line_end + 2);
  while (!rest.empty()) {
    const auto end = rest.find("\r\n");
    const std::string_view line = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 2);
    const auto colon = line.find(':');
    // A line without a colon is skipped, not refused. When a header is repeated, the last one
    // wins.
    if (colon == std::string_view::npos) continue;
    const std::string name = lower(trim(line.substr(0, colon)));
    const std::string_view value = trim(line.substr(colon + 1));
    if (name == "host") host = lower(value);
    if (name == "range") request.range = std::string(value);
  }

  constexpr std::string_view absolute = "http://";
  if (target.starts_with(absolute)) {
    target.remove_prefix(absolute.size());
    const auto slash = target.find('/');
    // The host in an absolute target replaces the "Host" header. A target that ends at the host
    // gets the path "/", which then fails the token check.
    host = lower(target.substr(0, slash));
    target = slash == std::string_view::npos ? std::string_view("/") : target.substr(slash);
  }
  // An empty optional also differs from the constant, so a request naming no host is refused. The
  // match is exact: a port after the name fails it.
  if (host != media_host) return std::unexpected(not_ours);
  target = target.substr(0, target.find_first_of("?#"));
  if (!target.starts_with('/')) return std::unexpected(malformed);
  target.remove_prefix(1);
  const auto slash = target.find('/');
  if (slash == std::string_view::npos || !same_token(target.substr(0, slash), token)) return std::unexpected(not_ours);
  // Decoded only after the token is split off, so an encoded slash cannot move that boundary. The
  // path brings its own leading slash: "/TOKEN/%2Fhome%2Fa.mp4" gives "/home/a.mp4", while
  // "/TOKEN/home/a.mp4" is malformed.
  request.path = percent_decode(target.substr(slash + 1));
  if (!request.path.starts_with('/')) return std::unexpected(malformed);
  return request;
}

std::string media_response_head(int status, std::string_view reason,
                                const std::vector<std::pair<std::string, std::string>>& headers) {
  std::string out = concat("HTTP/1.1 ", status, " ", reason, "\r\n");
  for (const auto& [name, value] : headers) out += concat(name, ": ", value, "\r\n");
  out += "Cache-Control: no-store\r\nConnection: close\r\n\r\n";
  return out;
}

}  // namespace hv
