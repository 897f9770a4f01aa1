/*
 * Keeps the user signed in: hands out an access token and renews it with the refresh token from
 * the keychain. `current_session` locks the session state and, when the token is missing or nearly
 * expired, calls `refresh_session`, which posts the refresh token and passes the answer to
 * `store_session`. Both of these work on the `Session` that their caller has locked and do not
 * lock it themselves.
 */
#include "server/session.h"

#include <algorithm>
#include <chrono>

#include "lib/text.h"
#include "server/keychain_entry.h"
#include "server/service_call.h"

namespace hv {
namespace {

using namespace std::chrono_literals;

// A token is used only while it has more than this left.
constexpr auto refresh_margin = 30s;
// Longer lifetimes are cut to this; the token is refreshed at least once a year.
constexpr std::uint64_t longest_lifetime = 365ull * 24 * 3600;
// A token answer is a few hundred bytes; a much longer one is not a token answer.
constexpr std::size_t token_answer_limit = std::size_t{1} << 20;

// Names the field but never quotes its value, which could be a token.
ApiError bad_token_answer(std::string_view key, std::string_view what) {
  return api_error_owned(0, "bad_response", concat("The token answer has no ", what, " `", key, "`."));
}

// Tokens travel in a header line and in the keychain: they must be visible ASCII, without blanks.
bool usable_token(std::string_view token) {
  return !token.empty() && std::all_of(token.begin(), token.end(), [](char c) { return c > 0x20 && c < 0x7F; });
}

Result<std::string> token_field(const Json& answer, std::string_view key) {
  const auto it = answer.find(key);
  if (it == answer.end() || !it->is_string()) return fail(bad_token_answer(key, "text"));
  std::string value = it->get<std::string>();
  if (!usable_token(value)) return fail(bad_token_answer(key, "usable token in"));
  return value;
}

}  // namespace

ApiError signed_out() { return api_error(401, "signed_out", "Signed out."); }

Result<TokenResponse> parse_token_response(std::string_view body) {
  auto answer = parse_json_text(body);
  if (!answer) return fail(api_error_owned(0, "bad_response", std::move(answer.error())));
  if (!answer->is_object()) return fail(api_error(0, "bad_response", "The token answer is not a JSON object."));
  auto access = token_field(*answer, "accessToken");
  if (!access) return fail(access.error());
  auto refresh = token_field(*answer, "refreshToken");
  if (!refresh) return fail(refresh.error());
  const auto expires = answer->find("expiresIn");
  // A negative number, a fraction or a quoted "3600" is refused here. Zero passes, and such a
  // token is due for refresh at the next call.
  if (expires == answer->end() || !expires->is_number_unsigned()) {
    return fail(bad_token_answer("expiresIn", "whole number of seconds"));
  }
  return TokenResponse{std::move(*access), std::move(*refresh), expires->get<std::uint64_t>()};
}

Result<ActiveSession> current_session(App& app) {
  // Held through the refresh and its network request, so callers arriving meanwhile wait and then
  // find the new token instead of sending a refresh of their own.
  auto locked = app.auth.lock();
  if (locked->server.empty()) return fail(signed_out());
  const std::string server = locked->server;
  // With exactly 30 s left the token is refreshed, with 31 s it is used. The test is not repeated
  // after a refresh, so a new token that lives 20 s still serves this one call.
  if (!locked->token || locked->token->expires <= UptimeClock::now() + refresh_margin) {
    if (auto refreshed = refresh_session(app, *locked, server); !refreshed) return fail(refreshed.error());
  }
  return ActiveSession{server, locked->token->value};
}

Status refresh_session(App& app, Session& locked, std::string_view server) {
  auto stored = keychain_get(app, server);
  if (!stored) return fail(stored.error());
  // No entry in the keychain counts as signed out, not as a keychain failure.
  if (!*stored) return fail(signed_out());
  auto answer = post_token_request(app, server, "/api/v1/auth/refresh", {{"refreshToken", **stored}});
  if (answer) return store_session(app, locked, server, *answer);
  // These two statuses mean that the service refused the refresh token, so it is deleted. After
  // other failures, such as no connection (status 0) or a 500, it stays in the keychain and a
  // later call can try again.
  if (answer.error().status == 400 || answer.error().status == 401) {
    keychain_delete(app, server);
    locked.token.reset();
    return fail(signed_out());
  }
  return fail(answer.error());
}

Status store_session(App& app, Session& locked, std::string_view server, const TokenResponse& answer) {
  // The keychain is written first: if that fails, the session in memory is left as it was.
  if (auto written = keychain_set(app, server, answer.refresh_token); !written) return written;
  // The cut comes before the conversion because seconds are counted in a signed type, where a huge
  // unsigned value could turn negative. 3600 stays 3600; anything above 31,536,000 becomes that.
  const auto lifetime = std::chrono::seconds(std::min(answer.expires_in, longest_lifetime));
  locked.server = std::string(server);
  locked.token = AccessToken{answer.access_token, UptimeClock::now() + lifetime};
  return {};
}

Result<TokenResponse> post_token_request(App& app, std::string_view server, std::string_view path, const Json& body) {
  HttpRequest request = json_post(server, path, body);
  request.max_body = token_answer_limit;
  auto response = app.http.send(request);
  if (!response) return fail(network_error(response.error()));
  if (!is_success(*response)) return fail(error_from_response(*response));
  // An answer past `token_answer_limit` ends here too, since passing the limit sets `body_error`.
  if (response->body_error) return fail(api_error_owned(0, "bad_response", *response->body_error));
  return parse_token_response(response->body);
}

}  // namespace hv
