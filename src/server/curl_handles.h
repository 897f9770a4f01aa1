// Owners for libcurl handles, and the one adapter from libcurl's failures to text.
#pragma once

#include <curl/curl.h>

#include <string>

#include "lib/c_handle.h"

namespace hv {

using CurlEasy = CHandle<CURL, curl_easy_cleanup>;
using CurlShare = CHandle<CURLSH, curl_share_cleanup>;
using CurlSlist = CHandle<curl_slist, curl_slist_free_all>;
using CurlUrl = CHandle<CURLU, curl_url_cleanup>;
using CurlText = CHandle<char, curl_free>;

// The transfer's own detail when libcurl wrote one, else libcurl's text for the code.
inline std::string curl_error_text(CURLcode code, const char* detail) {
  if (detail && *detail) return detail;
  return curl_easy_strerror(code);
}

}  // namespace hv
