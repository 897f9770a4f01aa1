// The program's HTTP client: libcurl, trusting only the given root certificates, following the proxy
// environment variables (https_proxy, http_proxy, all_proxy, no_proxy), and sharing one connection
// cache between requests so that calls to the same service reuse their connections. Every request
// starts from a handle reset to libcurl's defaults, so nothing of one request carries over to the next.
#pragma once

#include <array>
#include <mutex>
#include <string_view>
#include <vector>

#include "server/curl_handles.h"
#include "server/http_client.h"

namespace hv {

class CurlHttpClient final : public HttpClient {
 public:
  // `roots` must outlive the client (the built-in set is static).
  explicit CurlHttpClient(std::string_view roots);
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::expected<HttpResponse, std::string> send(const HttpRequest& request) override;

 private:
  static void lock_share(CURL*, curl_lock_data data, curl_lock_access, void* self);
  static void unlock_share(CURL*, curl_lock_data data, void* self);

  CurlEasy take_handle();
  void give_back(CurlEasy handle);

  std::string_view roots_;
  std::array<std::mutex, CURL_LOCK_DATA_LAST> share_locks_;
  CurlShare share_;
  std::mutex idle_mutex_;
  std::vector<CurlEasy> idle_;  // handles of finished requests, kept to save their set-up
};

}  // namespace hv
