/*
 * Receives the browser's redirect at the end of sign-in. `bind_callback_listener` opens a loopback
 * socket and reports its port; `wait_for_callback` then takes ownership of it and serves
 * connections one at a time until one asks for the callback target or the time is up. For each
 * connection, `request_target` picks the target from the request line, `write_all` sends the
 * answer, and `callback_address` turns the accepted target into a full URL.
 */
#include "server/callback_listener.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <cerrno>
#include <string_view>

#include "lib/text.h"
#include "lib/utf8.h"
#include "server/auth_state.h"
#include "server/curl_handles.h"

namespace hv {
namespace {

using namespace std::chrono_literals;

constexpr std::string_view signed_in_page =
    "<!doctype html><meta charset=utf-8><title>Brivan QOR</title>"
    "<body style=\"font:15px -apple-system,'Segoe UI',sans-serif;color:#1b2733;background:#f3f5f7;display:flex;"
    "align-items:center;justify-content:center;height:90vh\"><div style=\"text-align:center\">"
    "<h1 style=\"font-size:20px;font-weight:600\">Signed in</h1>"
    "<p>You can close this tab and go back to Brivan QOR.</p></div>";

// The longest sleep between two looks at the deadline.
constexpr auto poll_interval = 100ms;
constexpr auto receive_limit = 5s;
constexpr std::size_t request_limit = 8192;

ApiError callback_error(std::error_code error) { return api_error_from_io("callback", error); }
// Writes all of `text`; failures are ignored (the browser may have gone).
void write_all(int fd, std::string_view text) {
  while (!text.empty()) {
    // Without MSG_NOSIGNAL, a browser that has closed its end would raise SIGPIPE, which ends the
    // process by default. A partial send is continued by dropping the part already sent.
    const ssize_t n = ::send(fd, text.data(), text.size(), MSG_NOSIGNAL);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    text.remove_prefix(static_cast<std::size_t>(n));
  }
}

// The request target: the second word of what the browser sent, "/" when there is none.
std::string request_target(int connection) {
  // The accepted socket blocks, so without this limit a client that connects and sends nothing
  // would hold the loop past its deadline.
  const timeval limit{static_cast<time_t>(receive_limit / 1s), 0};
  ::setsockopt(connection, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  char buffer[request_limit];
  ssize_t n;
  do {
    n = ::recv(connection, buffer, sizeof buffer, 0);
  } while (n < 0 && errno == EINTR);
  // A timeout, an error or a closed connection counts as empty text, which yields "/" and so a
  // 404.
  const std::string text = to_utf8_lossy(std::string_view(buffer, n > 0 ? static_cast<std::size_t>(n) : 0));
  constexpr std::string_view blanks = " \t\r\n\f\v";
  // For "GET /callback?code=1 HTTP/1.1", `first_end` is 3, `second` is 4 and the next blank is at
  // 20, so the 16 characters "/callback?code=1" are returned. Blank text gives npos throughout.
  const auto first_end = text.find_first_of(blanks, text.find_first_not_of(blanks));
  const auto second = first_end == std::string::npos ? std::string::npos : text.find_first_not_of(blanks, first_end);
  if (second == std::string::npos) return "/";
  return text.substr(second, text.find_first_of(blanks, second) - second);
}

// "http://127.0.0.1" and the target, when that reads as a URL.
Result<std::string> callback_address(std::string_view target) {
  std::string address = concat("http://127.0.0.1", target);
  CurlUrl url(curl_url());
  // libcurl's parser serves only as a check; the caller gets the address as it was put together,
  // not a normalized form.
  const CURLUcode parsed = url ? curl_url_set(url.get(), CURLUPART_URL, address.c_str(), 0) : CURLUE_OUT_OF_MEMORY;
  if (parsed != CURLUE_OK) {
    return fail(api_error_owned(0, "callback",
                                concat("The sign-in callback address isn't valid: ", curl_url_strerror(parsed))));
  }
  return address;
}

}  // namespace

Result<CallbackListener> bind_callback_listener() {
  UniqueFd socket(::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0));
  if (!socket) return fail(callback_error(last_error()));
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the system choose; `getsockname` below overwrites `address` with the real one, in
  // network byte order.
  address.sin_port = 0;
  if (::bind(socket.get(), reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(socket.get(), SOMAXCONN) != 0) {
    return fail(callback_error(last_error()));
  }
  socklen_t length = sizeof address;
  if (::getsockname(socket.get(), reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return fail(callback_error(last_error()));
  }
  return CallbackListener{std::move(socket), ntohs(address.sin_port)};
}

// Taking the listener by value closes its socket on every return path.
Result<std::string> wait_for_callback(CallbackListener listener, std::chrono::milliseconds limit) {
  const int fd = listener.socket.get();
  const int flags = ::fcntl(fd, F_GETFL);
  // A blocking accept could sleep past the deadline. With O_NONBLOCK it returns at once, and the
  // waiting is left to `poll`.
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags | O_NONBLOCK) != 0) return fail(callback_error(last_error()));
  const auto deadline = UptimeClock::now() + limit;
  for (;;) {
    // Looked at once per round, so the timeout can come late by one poll interval or by the time
    // spent on one connection.
    if (UptimeClock::now() > deadline) return fail(api_error(0, "timeout", "Sign-in timed out. Try again."));
    UniqueFd connection(::accept4(fd, nullptr, nullptr, SOCK_CLOEXEC));
    if (!connection) {
      // An interrupted call, or a client that left before being accepted, says nothing about the
      // listener's health.
      if (errno == EINTR || errno == ECONNABORTED) continue;
      if (errno != EAGAIN && errno != EWOULDBLOCK) return fail(callback_error(last_error()));
      // Nothing waiting: sleep until a connection arrives, at most one interval.
      pollfd ready{fd, POLLIN, 0};
      ::poll(&ready, 1, static_cast<int>(poll_interval / 1ms));
      continue;
    }
    const std::string target = request_target(connection.get());
    if (!target.starts_with("/callback")) {
      write_all(connection.get(), "HTTP/1.1 404 Not Found\r\nContent-Length: 0\r\nConnection: close\r\n\r\n");
      continue;
    }
    write_all(connection.get(), concat("HTTP/1.1 200 OK\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: ",
                                       signed_in_page.size(), "\r\nConnection: close\r\n\r\n", signed_in_page));
    return callback_address(target);
  }
}

}  // namespace hv
