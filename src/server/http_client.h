// The HTTP client of every service call, as a small interface: the program uses libcurl
// (curl_http_client.h); tests wrap it to inject faults.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace hv {

// "Halvanto-Desktop/", the application version, " (macos)".
const std::string& user_agent();

struct HttpHeader {
  std::string name;
  std::string value;
};

struct HttpRequest {
  std::string method = "GET";
  std::string url;  // parsed when the request is sent; an invalid one is a transport failure
  std::vector<HttpHeader> headers;
  std::optional<std::string> body;
  std::chrono::milliseconds timeout = std::chrono::seconds(120);  // the whole exchange, body included
  std::size_t max_body = std::size_t{64} << 20;                   // a longer answer is not read on
  // How many redirects are followed, each only to an https address; with none (the service's calls)
  // a redirect is the answer.
  long max_redirects = 0;
  // When set, the body of a successful answer (200-299) goes here piece by piece as it arrives, and
  // `HttpResponse::body` stays empty; answers of other statuses are kept whole as usual. Returning
  // false stops the reading: the answer then carries a `body_error`. Called on the sending thread.
  std::function<bool(std::string_view piece)> on_success_piece;
};

struct HttpResponse {
  std::uint16_t status = 0;
  std::vector<HttpHeader> headers;  // names in lower case, in the order received
  std::string body;
  // Set when the answer came but its body could not be read whole: the transport's text.
  std::optional<std::string> body_error;
  bool too_large = false;  // the body passed the request's `max_body` (then `body_error` is set too)

  // The first header of that name (lower case), or nothing.
  std::optional<std::string_view> header(std::string_view name) const;
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  // Sends one request with the client's fixed settings. The answer, whatever its status, or the
  // transport's text when no answer came (no connection, TLS failure, time-out, invalid address).
  virtual std::expected<HttpResponse, std::string> send(const HttpRequest& request) = 0;
};

}  // namespace hv
