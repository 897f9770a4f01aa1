/*
 * Fetches one body over HTTP for the updater, with a size limit, a time limit and at most five
 * redirects. http_get first puts the address through check_address, which relies on libcurl's URL
 * parser, and then turns the client's failures into "update" errors that name the address.
 */
#include "update/fetch.h"

#include "lib/text.h"
#include "server/curl_handles.h"

namespace hv::update {
namespace {

// Enough for a download address that hands over to a mirror or a storage service.
constexpr long most_redirects = 5;

ApiError failure(std::string_view message) { return api_error(0, "update", message); }

std::string part_of(CURLU* url, CURLUPart part) {
  char* raw = nullptr;
  // libcurl allocates `raw`, and CurlText takes it over. An absent part becomes an empty string,
  // which matches none of the schemes and hosts that check_address accepts.
  if (curl_url_get(url, part, &raw, 0) != CURLUE_OK) return {};
  const CurlText text(raw);
  return text ? std::string(text.get()) : std::string();
}

}  // namespace

Status check_address(std::string_view address) {
  const CurlUrl url(curl_url());
  if (!url || curl_url_set(url.get(), CURLUPART_URL, std::string(address).c_str(), 0) != CURLUE_OK) {
    return fail(failure(concat("`", address, "` is not an address")));
  }
  const std::string scheme = part_of(url.get(), CURLUPART_SCHEME);
  const std::string host = part_of(url.get(), CURLUPART_HOST);
  if (scheme == "https") return {};
  // The parsed host is compared whole, so a longer name that merely begins with "localhost" is
  // refused.
  if (scheme == "http" && (host == "localhost" || host == "127.0.0.1")) return {};
  return fail(failure(concat("`", address, "` is not an https address")));
}

Result<std::string> http_get(HttpClient& http, std::string_view address, std::size_t limit,
                             std::chrono::seconds timeout) {
  if (auto allowed = check_address(address); !allowed) return fail(allowed.error());
  HttpRequest request;
  request.url = std::string(address);
  request.timeout = timeout;
  request.max_body = limit;
  request.max_redirects = most_redirects;
  auto response = http.send(request);
  if (!response) return fail(failure(concat("could not fetch ", address, ": ", response.error())));
  // Asked first, so an answer over the limit is reported as such whatever its status.
  if (response->too_large)
    return fail(failure(concat("the answer from ", address, " is larger than ", limit, " bytes")));
  if (response->status != 200) return fail(failure(concat(address, " answered with the status ", response->status)));
  if (response->body_error) return fail(failure(concat("could not fetch ", address, ": ", *response->body_error)));
  return std::move(response->body);
}

}  // namespace hv::update
