// Signing in through the system browser: the authorization-code flow with PKCE (S256) and a one-shot
// listener on 127.0.0.1 that receives the browser's redirect.
#pragma once

#include <chrono>
#include <string>
#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"

namespace hv {

// How long the browser has to come back.
inline constexpr std::chrono::milliseconds sign_in_wait = std::chrono::seconds(300);

// The name under which the service lists this computer: the host name without one trailing ".local".
std::string device_name(std::string_view host_name);

// The host name of this computer (invalid UTF-8 replaced).
std::string host_name();

// The origin's "/desktop/authorize" with its eight query parameters, form-urlencoded.
std::string authorize_address(std::string_view origin, std::string_view challenge, std::string_view redirect,
                              std::string_view state, std::string_view device);

// The whole sign-in against `server`: on success the session is active and its refresh token stored.
Status sign_in(App& app, std::string_view server, std::chrono::milliseconds wait = sign_in_wait);

}  // namespace hv
