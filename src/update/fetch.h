// Fetching the release manifest and the package through the program's HTTP client (its built-in
// roots and limits), the one place where the client's failures become ApiErrors for the updater.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>

#include "lib/api_error.h"
#include "server/http_client.h"

namespace hv::update {

// https, or plain http when the host is "localhost" or "127.0.0.1".
Status check_address(std::string_view address);

// The body of a 200 answer; any other status, a body over `limit` bytes, a redirect to anything but
// https or a transport failure is an error.
Result<std::string> http_get(HttpClient& http, std::string_view address, std::size_t limit,
                             std::chrono::seconds timeout);

}  // namespace hv::update
