// Owners for libcurl handles, and the one adapter from libcurl's failures to text.
#pragma once

#include <curl/curl.h>

#include <memory>
#include <string>

namespace hv {

struct CurlEasyCleanup {
  void operator()(CURL* handle) const { curl_easy_cleanup(handle); }
};
using CurlEasy = std::unique_ptr<CURL, CurlEasyCleanup>;

struct CurlShareCleanup {
  void operator()(CURLSH* handle) const { curl_share_cleanup(handle); }
};
using CurlShare = std::unique_ptr<CURLSH, CurlShareCleanup>;

struct CurlSlistFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};
using CurlSlist = std::unique_ptr<curl_slist, CurlSlistFree>;

struct CurlUrlCleanup {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using CurlUrl = std::unique_ptr<CURLU, CurlUrlCleanup>;

struct CurlFree {
  void operator()(char* text) const { curl_free(text); }
};
using CurlText = std::unique_ptr<char, CurlFree>;

// The transfer's own detail when libcurl wrote one, else libcurl's text for the code.
inline std::string curl_error_text(CURLcode code, const char* detail) {
  if (detail && *detail) return detail;
  return curl_easy_strerror(code);
}

}  // namespace hv
