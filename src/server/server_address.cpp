#include "server/server_address.h"

#include <idn2.h>

#include <algorithm>

#include "lib/text.h"
#include "server/curl_handles.h"

namespace hv {
namespace {

ApiError not_valid() { return api_error(0, "bad_server", "That server address isn't valid."); }
ApiError not_https() { return api_error(0, "bad_server", "The server must use https."); }

bool is_alpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
// The scheme before the first ":" (a letter, then letters, digits, "+", "-" or "."), or nothing.
std::optional<std::string> scheme_of(std::string_view url) {
  const auto colon = url.find(':');
  if (colon == std::string_view::npos || colon == 0 || !is_alpha(url[0])) return std::nullopt;
  const std::string_view scheme = url.substr(0, colon);
  const bool valid = std::all_of(scheme.begin(), scheme.end(), [](char c) {
    return is_alpha(c) || (c >= '0' && c <= '9') || c == '+' || c == '-' || c == '.';
  });
  if (!valid) return std::nullopt;
  return lower(scheme);
}

// Host and port of an http(s) address, split as browsers do: any run of "/" or "\" after the scheme,
// the authority up to the next "/", "\", "?" or "#", and the user information before its last "@".
std::string_view host_and_port(std::string_view after_scheme) {
  const auto start = after_scheme.find_first_not_of("/\\");
  if (start == std::string_view::npos) return {};
  std::string_view authority = after_scheme.substr(start);
  authority = authority.substr(0, authority.find_first_of("/\\?#"));
  if (const auto at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  return authority;
}

// The host in lower case, an international name in its ASCII (punycode) form as browsers write it.
std::optional<std::string> ascii_host(std::string_view host) {
  if (host.empty()) return std::nullopt;
  if (std::all_of(host.begin(), host.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; })) {
    return lower(host);
  }
  char* converted = nullptr;
  const std::string text(host);
  if (idn2_to_ascii_8z(text.c_str(), &converted, IDN2_NFC_INPUT | IDN2_NONTRANSITIONAL) != IDN2_OK) {
    return std::nullopt;
  }
  const CHandle<char, idn2_free> owner(converted);
  return lower(converted);
}

}  // namespace

Result<std::string> check_server_address(std::string_view address) {
  constexpr std::string_view blanks = " \t\n\r\f\v";
  const auto first = address.find_first_not_of(blanks);
  if (first == std::string_view::npos) return fail(not_valid());
  address = address.substr(first, address.find_last_not_of(blanks) - first + 1);

  const auto scheme = scheme_of(address);
  if (!scheme) return fail(not_valid());
  if (*scheme != "https" && *scheme != "http") return fail(not_https());

  const std::string_view authority = host_and_port(address.substr(scheme->size() + 1));
  if (authority.empty()) return fail(not_valid());
  // libcurl checks the host and the port and normalises them (IPv4 forms, IPv6, the default port).
  CurlUrl url(curl_url());
  if (!url) return fail(not_valid());
  const std::string candidate = concat(*scheme, "://", authority, "/");
  if (curl_url_set(url.get(), CURLUPART_URL, candidate.c_str(), 0) != CURLUE_OK) return fail(not_valid());
  char* host_text = nullptr;
  if (curl_url_get(url.get(), CURLUPART_HOST, &host_text, 0) != CURLUE_OK) return fail(not_valid());
  const CurlText host_owner(host_text);
  char* port_text = nullptr;
  const CURLUcode port_found = curl_url_get(url.get(), CURLUPART_PORT, &port_text, CURLU_NO_DEFAULT_PORT);
  const CurlText port_owner(port_text);

  const auto host = ascii_host(host_text);
  if (!host) return fail(not_valid());
  if (*scheme == "http" && *host != "localhost" && *host != "127.0.0.1") return fail(not_https());
  std::string origin = concat(*scheme, "://", *host);
  if (port_found == CURLUE_OK && port_text) origin += concat(":", std::string_view(port_text));
  return origin;
}

}  // namespace hv
