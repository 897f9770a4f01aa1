/*
 * Signs the user in through the system browser and a listener on a local port. sign_in makes a
 * fresh verifier and state, binds the listener, opens the browser at the authorize address, waits
 * for the redirect and trades its code for tokens. The browser gets only the verifier's challenge;
 * the verifier itself goes out with the code in the token request. The session lock is taken only
 * for the final store, not during the wait.
 */
#include "server/sign_in.h"

#include <sys/utsname.h>

#include <exception>

#include "lib/form_urlencoded.h"
#include "lib/text.h"
#include "lib/utf8.h"
#include "server/callback_listener.h"
#include "server/random_token.h"
#include "server/server_address.h"
#include "server/session.h"

namespace hv {

std::string device_name(std::string_view host) {
  constexpr std::string_view suffix = ".local";
  // Only one suffix goes: "mac.local" gives "mac", "a.local.local" gives "a.local".
  if (host.ends_with(suffix)) host.remove_suffix(suffix.size());
  return std::string(host);
}

std::string host_name() {
  utsname info{};
  // A failure gives an empty name, so sign-in goes on with an empty device_name.
  if (::uname(&info) != 0) return {};
  return to_utf8_lossy(info.nodename);
}

std::string authorize_address(std::string_view origin, std::string_view challenge, std::string_view redirect,
                              std::string_view state, std::string_view device) {
  return concat(origin, "/desktop/authorize?",
                form_query({{"response_type", "code"},
                            {"client_id", "halvanto-desktop"},
                            {"code_challenge", std::string(challenge)},
                            {"code_challenge_method", "S256"},
                            {"redirect_uri", std::string(redirect)},
                            {"state", std::string(state)},
                            {"device_name", std::string(device)},
                            // Deliberately "macos" on every system: the service knows desktop clients only
                            // by the Mac build's platform value.
                            {"platform", "macos"}}));
}

Status sign_in(App& app, std::string_view server, std::chrono::milliseconds wait) {
  auto origin = check_server_address(server);
  if (!origin) return fail(origin.error());
  const std::string verifier = random_token(64);
  const std::string challenge = pkce_challenge(verifier);
  const std::string state = random_token(16);

  // The listener exists before the browser opens, so the redirect always finds it.
  auto listener = bind_callback_listener();
  if (!listener) return fail(listener.error());
  const std::string redirect = concat("http://127.0.0.1:", listener->port, "/callback");
  const std::string address = authorize_address(*origin, challenge, redirect, state, device_name(host_name()));
  if (auto refused = app.opener.open(address)) return fail(api_error_owned(0, "browser", std::move(*refused)));

  Result<std::string> callback = fail(api_error(0, "callback", "The sign-in wait did not complete."));
  try {
    // The job takes ownership of the listener; an exception that comes out of the call becomes a
    // "callback" error below.
    callback = app.runtime.blocking(
        [listener = std::move(*listener), wait]() mutable { return wait_for_callback(std::move(listener), wait); });
  } catch (const std::exception& error) {
    callback = fail(api_error_owned(0, "callback", error.what()));
  }
  if (!callback) return fail(callback.error());

  // Compared before any other parameter is believed, the error included; a missing state counts as
  // a mismatch.
  if (query_param(*callback, "state") != state) return fail(api_error(0, "state", "Sign-in didn't match. Try again."));
  if (auto refusal = query_param(*callback, "error")) {
    // Read before the next statement moves the string into the error's code.
    const bool cancelled = *refusal == "access_denied";
    return fail(api_error_owned(403, std::move(*refusal), cancelled ? "Sign-in was cancelled." : "Sign-in failed."));
  }
  const auto code = query_param(*callback, "code");
  if (!code) return fail(api_error(0, "callback", "No sign-in code came back."));

  // The redirect address must be the very string sent to the authorize page, since the code is
  // bound to it.
  auto answer = post_token_request(
      app, *origin, "/api/v1/auth/token",
      {{"grantType", "authorization_code"}, {"code", *code}, {"codeVerifier", verifier}, {"redirectUri", redirect}});
  if (!answer) return fail(answer.error());
  // store_session expects its caller to hold this lock.
  auto locked = app.auth.lock();
  return store_session(app, *locked, *origin, *answer);
}

}  // namespace hv
