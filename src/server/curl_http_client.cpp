/*
 * Sends HTTP requests through libcurl. `send` borrows an easy handle, sets it up from the request
 * and runs the transfer, during which `on_header` and `on_body` fill a `Transfer` on its stack;
 * the handle then goes back to the idle pool. Connections, DNS answers and TLS sessions are shared
 * between handles through one share object, guarded by the client's mutexes. A failure before the
 * final head is an error, while a later one still gives a response, with `body_error` set.
 */
#include "server/curl_http_client.h"

#include <charconv>

#include "lib/text.h"

namespace hv {
namespace {

// What the callbacks of one transfer collect.
struct Transfer {
  HttpResponse response;
  std::size_t max_body = 0;
  const std::function<bool(std::string_view)>* success_pieces = nullptr;  // the request's, when set
  unsigned status = 0;         // of the answer whose head is being read or has been read
  bool head_complete = false;  // the final answer's head has ended: its status and headers are known
  bool stopped = false;        // `success_pieces` asked to stop
};

// The status of a status line such as "HTTP/1.1 200 OK" or "HTTP/2 204"; 0 when there is none.
unsigned status_of(std::string_view line) {
  // In "HTTP/1.1 200 OK" the number begins after the blank at index 8 and parsing stops at the
  // next one, giving 200. Text that isn't a number leaves 0.
  const auto blank = line.find(' ');
  if (blank == std::string_view::npos) return 0;
  unsigned status = 0;
  const char* first = line.data() + blank + 1;
  std::from_chars(first, line.data() + line.size(), status);
  return status;
}

// libcurl passes one header line per call and aborts the transfer if the returned count differs
// from what it gave. With redirects, each answer's status line starts the collection anew, so the
// final answer's headers remain.
std::size_t on_header(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {  // a new answer's status line: interim answers are forgotten
    transfer.response.headers.clear();
    transfer.status = status_of(line);
    transfer.head_complete = false;
  } else if (line == "\r\n" || line == "\n") {
    transfer.head_complete = true;
  } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
    // Splits at the first colon, so a value may contain more of them. Names are stored in lower
    // case.
    transfer.response.headers.push_back(
        {lower(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1)))});
  }
  return size * count;
}

std::size_t on_body(char* data, std::size_t size, std::size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const std::size_t length = size * count;
  // Success bodies go to the caller piece by piece, without the `max_body` limit; other answers
  // are still collected, so an error's text stays available.
  if (transfer.success_pieces && transfer.status >= 200 && transfer.status <= 299) {
    if ((*transfer.success_pieces)(std::string_view(data, length))) return length;
    transfer.stopped = true;
    return CURL_WRITEFUNC_ERROR;
  }
  // Tested before appending, so the body never grows past the limit. With a limit of 100 and 90
  // bytes held, 10 more fit and 11 stop the transfer.
  if (transfer.response.body.size() + length > transfer.max_body) {
    transfer.response.too_large = true;
    return CURL_WRITEFUNC_ERROR;
  }
  transfer.response.body.append(data, length);
  return length;
}

bool is_plain_http(std::string_view url) {
  constexpr std::string_view scheme = "http://";
  return url.size() >= scheme.size() && lower(url.substr(0, scheme.size())) == scheme;
}

CurlShare new_share() {
  curl_global_init(CURL_GLOBAL_DEFAULT);  // counted: every client may ask
  return CurlShare(curl_share_init());
}

}  // namespace

CurlHttpClient::CurlHttpClient(std::string_view roots) : roots_(roots), share_(new_share()) {
  if (!share_) return;  // without a share every request opens its own connection
  curl_share_setopt(share_.get(), CURLSHOPT_LOCKFUNC, &CurlHttpClient::lock_share);
  curl_share_setopt(share_.get(), CURLSHOPT_UNLOCKFUNC, &CurlHttpClient::unlock_share);
  // The share keeps this object's address for its lock callbacks, so the client must stay where it
  // is while the share exists.
  curl_share_setopt(share_.get(), CURLSHOPT_USERDATA, this);
  curl_share_setopt(share_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_CONNECT);
  curl_share_setopt(share_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_DNS);
  curl_share_setopt(share_.get(), CURLSHOPT_SHARE, CURL_LOCK_DATA_SSL_SESSION);
}

void CurlHttpClient::lock_share(CURL*, curl_lock_data data, curl_lock_access, void* self) {
  // One mutex for each kind of shared data, chosen by libcurl's own index, so transfers touching
  // different caches don't wait for each other.
  static_cast<CurlHttpClient*>(self)->share_locks_.at(static_cast<std::size_t>(data)).lock();
}

void CurlHttpClient::unlock_share(CURL*, curl_lock_data data, void* self) {
  static_cast<CurlHttpClient*>(self)->share_locks_.at(static_cast<std::size_t>(data)).unlock();
}

CurlEasy CurlHttpClient::take_handle() {
  {
    std::lock_guard lock(idle_mutex_);
    if (!idle_.empty()) {
      CurlEasy handle = std::move(idle_.back());
      idle_.pop_back();
      // A returned handle still points to the earlier `send`'s locals, such as its error buffer
      // and header list. The reset drops those options but keeps live connections.
      curl_easy_reset(handle.get());
      return handle;
    }
  }
  return CurlEasy(curl_easy_init());
}

void CurlHttpClient::give_back(CurlEasy handle) {
  constexpr std::size_t most_kept = 8;
  std::lock_guard lock(idle_mutex_);
  // Handles beyond the eighth are cleaned up when the parameter goes.
  if (idle_.size() < most_kept) idle_.push_back(std::move(handle));
}

std::expected<HttpResponse, std::string> CurlHttpClient::send(const HttpRequest& request) {
  CurlEasy easy = take_handle();
  if (!easy) return std::unexpected(std::string("the HTTP client could not be created"));
  CURL* handle = easy.get();
  char detail[CURL_ERROR_SIZE] = {};
  Transfer transfer;
  transfer.max_body = request.max_body;
  if (request.on_success_piece) transfer.success_pieces = &request.on_success_piece;

  // Only the built-in roots: the blob replaces the system's bundle, and no certificate folder is read.
  // libcurl copies the blob into every transfer, so plain http (loopback services) goes without it,
  // unless a redirect may lead it on to https.
  curl_easy_setopt(handle, CURLOPT_CAPATH, nullptr);
  curl_easy_setopt(handle, CURLOPT_CAINFO, nullptr);
  curl_blob roots{const_cast<char*>(roots_.data()), roots_.size(), CURL_BLOB_NOCOPY};
  if (!is_plain_http(request.url) || request.max_redirects > 0) curl_easy_setopt(handle, CURLOPT_CAINFO_BLOB, &roots);
  if (request.max_redirects > 0) {
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, request.max_redirects);
    // A redirect may not lead to plain http, even when the first request used it.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  }

  curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_USERAGENT, user_agent().c_str());
  curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  // Keeps libcurl from using signals for timeouts, which isn't safe in a program with several
  // threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, detail);
  // A proxy's answer to CONNECT would otherwise reach `on_header` and pass for the service's own
  // head.
  curl_easy_setopt(handle, CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L);
  if (share_) curl_easy_setopt(handle, CURLOPT_SHARE, share_.get());

  // Setting only the method's name to HEAD would leave libcurl waiting for a body, so NOBODY is
  // used.
  if (request.method == "HEAD") {
    curl_easy_setopt(handle, CURLOPT_NOBODY, 1L);
  } else if (request.method != "GET" || request.body) {
    // POSTFIELDS turns the request into a POST, so a GET with a body also needs its name set here.
    curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str());
  }
  if (request.body) {
    // The size is given explicitly because the body may hold zero bytes. libcurl doesn't copy the
    // data, so `request` must stay unchanged until the transfer ends.
    curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body->size()));
    curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body->data());
  }

  CurlSlist headers;
  const auto add_header = [&headers](const std::string& line) {
    // Append returns the list's head, usually the one already held, so ownership is released
    // before the reset; otherwise the reset would free the list in use. On failure the old list
    // stays owned.
    curl_slist* longer = curl_slist_append(headers.get(), line.c_str());
    if (longer) {
      (void)headers.release();
      headers.reset(longer);
    }
    return longer != nullptr;
  };
  // No "Expect: 100-continue" pause before larger bodies.
  bool headers_complete = add_header("Expect:");
  for (const auto& header : request.headers)
    headers_complete = headers_complete && add_header(concat(header.name, ": ", header.value));
  if (!headers_complete) return std::unexpected(std::string("out of memory while building the request"));
  curl_easy_setopt(handle, CURLOPT_HTTPHEADER, headers.get());

  curl_easy_setopt(handle, CURLOPT_HEADERFUNCTION, &on_header);
  curl_easy_setopt(handle, CURLOPT_HEADERDATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &on_body);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);

  const CURLcode result = curl_easy_perform(handle);
  long status = 0;
  // Read before the handle goes back, since another thread may then take and reset it.
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  give_back(std::move(easy));
  // Once the final head is in, a broken transfer keeps its status: a 200 cut off halfway is
  // returned with `body_error`. Interim answers below 200 don't count.
  const bool answered = transfer.head_complete && status >= 200 && status <= 999;
  if (!answered) {
    return std::unexpected(curl_error_text(result == CURLE_OK ? CURLE_RECV_ERROR : result, detail));
  }
  transfer.response.status = static_cast<std::uint16_t>(status);
  // Both deliberate stops make libcurl report a write error, so the flags are tested before
  // `result` to give the real reason. The shift turns bytes into whole MiB: 8388608 becomes 8.
  if (transfer.response.too_large) {
    transfer.response.body_error = concat("the answer is larger than ", request.max_body >> 20, " MiB");
  } else if (transfer.stopped) {
    transfer.response.body_error = std::string("the reading of the answer was stopped");
  } else if (result != CURLE_OK) {
    transfer.response.body_error = curl_error_text(result, detail);
  }
  return std::move(transfer.response);
}

}  // namespace hv
