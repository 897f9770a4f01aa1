// The session operations: taking a valid access token for a call, refreshing it with the stored
// refresh token, installing a token answer, and sending a token request.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/json.h"
#include "server/auth_state.h"

namespace hv {

// The service's answer to a token request (sign-in and refresh). Other keys are ignored.
struct TokenResponse {
  std::string access_token;
  std::string refresh_token;     // replaces the stored one: the service may rotate it at every refresh
  std::uint64_t expires_in = 0;  // seconds
};

// A TokenResponse from the answer's body; "bad_response" for anything else.
Result<TokenResponse> parse_token_response(std::string_view body);

struct ActiveSession {
  std::string server;
  std::string access_token;
};

// ApiError 401 "signed_out" "Signed out.".
ApiError signed_out();

// Takes the lock; gives the server and a token that stays valid for more than 30 s, refreshing it
// first (still under the lock, so concurrent callers wait for that one refresh).
Result<ActiveSession> current_session(App& app);

// Trades the stored refresh token of `server` for new tokens (the caller holds the lock). A refusal
// (400 or 401) deletes the keychain entry and the token and gives "signed_out"; any other failure
// changes nothing.
Status refresh_session(App& app, Session& locked, std::string_view server);

// Writes the refresh token to the keychain and only then installs server and access token (the
// caller holds the lock). A failure leaves the session as it was.
Status store_session(App& app, Session& locked, std::string_view server, const TokenResponse& answer);

// POSTs `body` as JSON to server + path, without authorization, and reads the token answer.
Result<TokenResponse> post_token_request(App& app, std::string_view server, std::string_view path, const Json& body);

}  // namespace hv
