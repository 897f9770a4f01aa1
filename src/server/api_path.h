// What a page may ask the service for: a path under "/api/v1/", and an HTTP method.
#pragma once

#include <string>
#include <string_view>

#include "lib/api_error.h"

namespace hv {

// The path must begin with "/api/v1/" (case-sensitive) and stay there: a "." or ".." segment, also
// percent-encoded ("%2e%2e") or after a backslash, is refused, since the service or a proxy would
// resolve it to a place outside the API and the call carries the access token.
// Failure: ApiError 0 "bad_path" "Only Desktop API paths are allowed.".
Status check_api_path(std::string_view path);

// The method in upper case; any HTTP token is accepted. Failure: 0 "bad_method" "Unknown method.".
Result<std::string> http_method(std::string_view method);

}  // namespace hv
