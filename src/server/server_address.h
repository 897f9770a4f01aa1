// The service's address as a user types it, reduced to its origin.
#pragma once

#include <string>
#include <string_view>

#include "lib/api_error.h"

namespace hv {

// Trims the address and reads it as an absolute URL. The origin: scheme, "://", the lower-case host
// (non-ASCII names in their punycode form) and ":" with the port when it is not the scheme's default;
// path, query, fragment and user information are dropped. Only https is accepted, and http for the
// hosts "localhost" and "127.0.0.1".
// Failures: ApiError 0 "bad_server" "That server address isn't valid." or "The server must use https.".
Result<std::string> check_server_address(std::string_view address);

}  // namespace hv
