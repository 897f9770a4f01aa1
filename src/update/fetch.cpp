#include "update/fetch.h"

#include <curl/curl.h>

#include <memory>

#include "lib/text.h"

namespace hv::update {
namespace {

struct CurlFree {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
struct UrlFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct CurlText {
  void operator()(char* text) const { curl_free(text); }
};
using CurlString = std::unique_ptr<char, CurlText>;

ApiError failure(std::string_view message) { return api_error(0, "update", message); }

struct Sink {
  std::string body;
  std::size_t limit = 0;
  bool too_large = false;
};

std::size_t on_data(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const std::size_t bytes = size * count;
  if (sink->body.size() + bytes > sink->limit) {
    sink->too_large = true;
    return 0;
  }
  sink->body.append(data, bytes);
  return bytes;
}

}  // namespace

Status check_address(std::string_view address) {
  std::unique_ptr<CURLU, UrlFree> url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK) {
    return fail(failure(concat("`", address, "` is not an address")));
  }
  char* raw_scheme = nullptr;
  char* raw_host = nullptr;
  curl_url_get(url.get(), CURLUPART_SCHEME, &raw_scheme, 0);
  CurlString scheme(raw_scheme);
  curl_url_get(url.get(), CURLUPART_HOST, &raw_host, 0);
  CurlString host(raw_host);
  const std::string_view s = scheme ? scheme.get() : "";
  const std::string_view h = host ? host.get() : "";
  if (s == "https") return {};
  if (s == "http" && (h == "localhost" || h == "127.0.0.1")) return {};
  return fail(failure(concat("`", address, "` is not an https address")));
}

Result<std::string> http_get(std::string_view address, std::size_t limit, std::chrono::seconds timeout) {
  if (auto allowed = check_address(address); !allowed) return fail(allowed.error());
  std::unique_ptr<CURL, CurlFree> curl(curl_easy_init());
  if (!curl) return fail(failure("the HTTP client could not be started"));
  Sink sink{{}, limit, false};
  char error_text[CURL_ERROR_SIZE] = {};
  const std::string url(address);
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect may only lead to https.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, 15L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, static_cast<long>(timeout.count()));
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, error_text);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, on_data);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &sink);
  const CURLcode code = curl_easy_perform(handle);
  if (sink.too_large) return fail(failure(concat("the answer from ", address, " is larger than ", limit, " bytes")));
  if (code != CURLE_OK) {
    return fail(failure(concat("could not fetch ", address, ": ", error_text[0] ? error_text : curl_easy_strerror(code))));
  }
  long status = 0;
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
  if (status != 200) return fail(failure(concat(address, " answered with the status ", status)));
  return std::move(sink.body);
}

}  // namespace hv::update
