// Requests for local media files. The web engine's media player loads only http(s), blob, data and
// file addresses, never a custom scheme, so audio and video from the case folder and the temporary
// folder are served at "http://asset.localhost/TOKEN/ENCODED-PATH" by a loopback server that the web
// views reach as their http proxy. The token is per process and known only to our pages, so other
// programs on the computer cannot read files through that server.
#pragma once

#include <expected>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hv {

inline constexpr std::string_view media_host = "asset.localhost";

struct MediaRequest {
  bool head_only = false;            // HEAD: the headers without the body
  std::string path;                  // the decoded absolute path asked for
  std::optional<std::string> range;  // the "Range" header, when sent
};

struct MediaRefusal {
  int status;
  std::string_view reason;
};

// Reads the request line and headers (everything before the blank line). The target is the absolute
// form a proxy receives ("http://asset.localhost/...") or the origin form with a "Host" header.
std::expected<MediaRequest, MediaRefusal> parse_media_request(std::string_view head, std::string_view token);

// The status line and headers of an answer, ending in the blank line. Every answer closes the connection.
std::string media_response_head(int status, std::string_view reason,
                                const std::vector<std::pair<std::string, std::string>>& headers);

}  // namespace hv
