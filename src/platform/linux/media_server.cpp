/*
 * Serves local files over HTTP on the loopback interface, one request per connection, each on a
 * thread of a GIO threaded socket service. A connection passes from the service's signal to a gate
 * that counts the running handlers, then through reading the head, checking the token, resolving
 * the path against the scope and sending the file or a part of it. The handlers share one state
 * block with the server object: the scope, the token, a cancellable and the count. Shutdown closes
 * the gate, cancels the blocking I/O and waits for the count to reach zero.
 */
#include "platform/linux/media_server.h"

#include <sys/stat.h>
#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>

#include "lib/byte_range.h"
#include "lib/file_reading.h"
#include "lib/media_request.h"
#include "lib/text.h"
#include "lib/unique_fd.h"
#include "server/random_token.h"

namespace hv::linux_shell {
namespace {

constexpr std::size_t max_head = 16 * 1024;
constexpr guint idle_seconds = 30;
constexpr int max_connections = 16;

bool write_all(GOutputStream* out, const void* data, std::size_t size, GCancellable* cancel) {
  gsize written = 0;
  return g_output_stream_write_all(out, data, size, &written, cancel, nullptr) && written == size;
}

// The request head, up to the blank line; nothing when the peer closes, stalls or sends too much.
std::optional<std::string> read_head(GInputStream* in, GCancellable* cancel) {
  std::string head;
  char buffer[2048];
  while (head.find("\r\n\r\n") == std::string::npos) {
    // Tested before each read, so a head of exactly 16384 bytes may still grow by one buffer, to
    // 18432 at most. Whatever follows the blank line in the last read is dropped, as no request
    // body is used.
    if (head.size() > max_head) return std::nullopt;
    const gssize got = g_input_stream_read(in, buffer, sizeof buffer, cancel, nullptr);
    if (got <= 0) return std::nullopt;
    head.append(buffer, static_cast<std::size_t>(got));
  }
  return head.substr(0, head.find("\r\n\r\n"));
}

void answer_empty(GOutputStream* out, GCancellable* cancel, int status, std::string_view reason,
                  std::vector<std::pair<std::string, std::string>> headers = {}) {
  headers.emplace_back("Content-Length", "0");
  const std::string head = media_response_head(status, reason, headers);
  write_all(out, head.data(), head.size(), cancel);
}

std::string mime_type_of(const std::string& path) {
  gboolean uncertain = FALSE;
  // Judged by the name alone, as no file data is passed in.
  GCharPtr type(g_content_type_guess(path.c_str(), nullptr, 0, &uncertain));
  GCharPtr mime(g_content_type_get_mime_type(type.get()));
  return mime ? mime.get() : "application/octet-stream";
}

// Answers one request on `connection`; every read and write ends early once `cancel` is cancelled.
void serve(GSocketConnection* connection, const AssetScope& scope, std::string_view token, GCancellable* cancel) {
  // The timeout bounds each single wait on the socket, not the whole answer: a long video may take
  // minutes as long as the peer keeps reading.
  g_socket_set_timeout(g_socket_connection_get_socket(connection), idle_seconds);
  GInputStream* in = g_io_stream_get_input_stream(G_IO_STREAM(connection));
  GOutputStream* out = g_io_stream_get_output_stream(G_IO_STREAM(connection));
  const auto head = read_head(in, cancel);
  if (!head) return;
  const auto request = parse_media_request(*head, token);
  if (!request) return answer_empty(out, cancel, request.error().status, request.error().reason);

  const auto real = scope.resolve(request->path);
  // A path that the scope turns down gets the same answer as a file that cannot be opened, so the
  // page cannot tell the two apart.
  if (!real) return answer_empty(out, cancel, 404, "Not Found");
  // The name was a regular file when resolved, but a shared folder can put a pipe in its place before
  // the open, which would then wait for a writer with no way for the program's end to stop it.
  auto opened = open_for_reading(*real);
  if (!opened || !*opened) return answer_empty(out, cancel, 404, "Not Found");
  const UniqueFd fd = std::move(**opened);
  struct stat info{};
  // Asked of the open descriptor, not of the path, so that the size belongs to the very file that
  // is read below even if the name is replaced meanwhile.
  if (::fstat(fd.get(), &info) != 0) return answer_empty(out, cancel, 404, "Not Found");
  const auto size = static_cast<std::uint64_t>(info.st_size);

  std::vector<std::pair<std::string, std::string>> headers = {{"Content-Type", mime_type_of(*real)},
                                                              {"Accept-Ranges", "bytes"}};
  // Both ends are inclusive, hence the + 1 in the length: bytes 100-299 of a 1000-byte file make
  // 200 bytes and "bytes 100-299/1000". An empty file has no last byte, so size - 1 would wrap
  // around; it gets the span 0-0 and a length forced to 0.
  ByteRange span{0, size == 0 ? 0 : size - 1};
  int status = 200;
  std::string_view reason = "OK";
  if (request->range) {
    const auto range = parse_byte_range(*request->range, size);
    if (!range)
      return answer_empty(out, cancel, 416, "Range Not Satisfiable", {{"Content-Range", concat("bytes */", size)}});
    span = *range;
    status = 206;
    reason = "Partial Content";
    headers.emplace_back("Content-Range", concat("bytes ", span.start, "-", span.end, "/", size));
  }
  const std::uint64_t length = size == 0 ? 0 : span.end - span.start + 1;
  headers.emplace_back("Content-Length", concat(length));
  const std::string response = media_response_head(status, reason, headers);
  // A head-only request still gets the length that the full answer would have.
  if (!write_all(out, response.data(), response.size(), cancel) || request->head_only) return;

  std::vector<char> buffer(64 * 1024);
  // A length of 150000 goes out as 65536, 65536 and 18928 bytes. If the file shrinks under way,
  // pread gives 0 and the answer ends short of its Content-Length instead of looping.
  for (std::uint64_t offset = span.start, left = length; left > 0;) {
    const ssize_t got =
        ::pread(fd.get(), buffer.data(), std::min<std::uint64_t>(left, buffer.size()), static_cast<off_t>(offset));
    if (got <= 0 || !write_all(out, buffer.data(), static_cast<std::size_t>(got), cancel)) return;
    offset += static_cast<std::uint64_t>(got);
    left -= static_cast<std::uint64_t>(got);
  }
}

}  // namespace

// The state that handler threads share with the server. The scope is only referred to, so it must
// outlive the running handlers; stop sees to that by waiting for them. The first two fields are
// filled by position in start, so their order matters.
struct MediaServer::Handlers {
  const AssetScope& scope;
  std::string token;
  GObjectPtr<GCancellable> cancel{g_cancellable_new()};
  std::mutex mutex;
  std::condition_variable idle;
  bool stopped = false;
  int running = 0;

  // Whether a handler may go on; each that may ends with `leave`.
  bool enter() {
    std::lock_guard lock(mutex);
    if (stopped) return false;
    ++running;
    return true;
  }
  void leave() {
    std::lock_guard lock(mutex);
    // A leave left out after a successful enter would keep stop waiting for ever.
    if (--running == 0) idle.notify_all();
  }
  // Cuts every read and write under way short, then waits until the handlers have returned.
  void stop() {
    std::unique_lock lock(mutex);
    // Set under the same lock that enter takes, so each handler is either counted already and
    // waited for, or turned away. The wait gives the lock up, which lets the handlers get through
    // leave.
    stopped = true;
    g_cancellable_cancel(cancel.get());
    idle.wait(lock, [this] { return running == 0; });
  }
};

std::unique_ptr<MediaServer> MediaServer::start(const AssetScope& scope) {
  GObjectPtr<GSocketService> service(g_threaded_socket_service_new(max_connections));
  GObjectPtr<GInetAddress> loopback(g_inet_address_new_loopback(G_SOCKET_FAMILY_IPV4));
  // Port 0 lets the system choose; the port really taken is read back from the bound address.
  GObjectPtr<GSocketAddress> address(g_inet_socket_address_new(loopback.get(), 0));
  GSocketAddress* bound = nullptr;
  GError* raw_error = nullptr;
  if (!g_socket_listener_add_address(G_SOCKET_LISTENER(service.get()), address.get(), G_SOCKET_TYPE_STREAM,
                                     G_SOCKET_PROTOCOL_TCP, nullptr, &bound, &raw_error)) {
    GErrorPtr error(raw_error);
    std::fprintf(stderr, "media server: %s\n", error->message);
    return nullptr;
  }
  GObjectPtr<GSocketAddress> owned_bound(bound);
  const guint16 port = g_inet_socket_address_get_port(G_INET_SOCKET_ADDRESS(bound));
  auto handlers = std::make_shared<Handlers>(scope, hex_lower(random_bytes(16)));
  std::unique_ptr<MediaServer> server(new MediaServer(handlers, port, std::move(service)));
  // The signal's own copy goes with its handler, after the last emission that still calls it.
  server->run_handler_ = g_signal_connect_data(
      server->service_.get(), "run", G_CALLBACK(on_run), new std::shared_ptr<Handlers>(std::move(handlers)),
      [](gpointer data, GClosure*) { delete static_cast<std::shared_ptr<Handlers>*>(data); }, GConnectFlags{});
  // Started last, when the handler is already connected.
  g_socket_service_start(server->service_.get());
  return server;
}

MediaServer::MediaServer(std::shared_ptr<Handlers> handlers, guint16 port, GObjectPtr<GSocketService> service)
    : handlers_(std::move(handlers)), port_(port), service_(std::move(service)) {}

// New connections are shut off before the running handlers are cancelled and awaited. This blocks
// the calling thread until the last one has returned.
MediaServer::~MediaServer() {
  g_socket_service_stop(service_.get());
  g_socket_listener_close(G_SOCKET_LISTENER(service_.get()));
  handlers_->stop();
  g_signal_handler_disconnect(service_.get(), run_handler_);
}

std::string MediaServer::proxy_address() const { return concat("http://127.0.0.1:", port_); }

// Has no port, because requests for this host get here through the proxy address.
std::string MediaServer::media_base() const { return concat("http://", media_host, "/", handlers_->token, "/"); }

gboolean MediaServer::on_run(GThreadedSocketService*, GSocketConnection* connection, GObject*, gpointer data) {
  Handlers& handlers = **static_cast<std::shared_ptr<Handlers>*>(data);
  if (!handlers.enter()) return TRUE;  // the server has stopped: the connection closes unanswered
  serve(connection, handlers.scope, handlers.token, handlers.cancel.get());
  handlers.leave();
  return TRUE;
}

}  // namespace hv::linux_shell
