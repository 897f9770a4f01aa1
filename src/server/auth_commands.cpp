/*
 * Restores and ends the session, and wraps both, with sign-in, as page commands. The in-memory
 * session sits behind `app.auth` and the refresh token in the keychain, keyed by the service's
 * origin. `restore_session` and `sign_out` hold the lock across their network calls, so other
 * users of the session wait for the outcome.
 */
#include "server/auth_commands.h"

#include "server/keychain_entry.h"
#include "server/server_address.h"
#include "server/service_call.h"
#include "server/session.h"
#include "server/sign_in.h"
#include "server/temp_folder.h"

namespace hv {

Result<bool> restore_session(App& app, std::string_view server) {
  auto origin = check_server_address(server);
  if (!origin) return fail(origin.error());
  auto stored = keychain_get(app, *origin);
  if (!stored) return fail(stored.error());
  // The stored value only tells whether there is anything to restore; it is not passed on to
  // `refresh_session`.
  if (!*stored) return false;

  auto locked = app.auth.lock();
  // A token of another service must never be sent to this one, even if the refresh below fails.
  if (locked->server != *origin) locked->token.reset();
  locked->server = *origin;
  auto refreshed = refresh_session(app, *locked, *origin);
  if (refreshed) return true;
  // A refused session is an ordinary outcome, so it becomes false; other errors reach the caller.
  if (refreshed.error().code == "signed_out") return false;
  return fail(refreshed.error());
}

void sign_out(App& app) {
  auto locked = app.auth.lock();
  // Empties the session's origin but keeps a copy, which the revoke call and the keychain still
  // need.
  const std::string server = std::exchange(locked->server, {});
  locked->token.reset();
  clear_app_temp_dir();
  if (server.empty()) return;
  // The refresh token must be read before `keychain_delete` removes it, as the revoke request
  // carries it.
  if (auto stored = keychain_get(app, server); stored && *stored) {
    // The service's answer, or its absence, changes nothing here.
    (void)app.http.send(json_post(server, "/api/v1/auth/revoke", {{"refreshToken", **stored}}));
  }
  keychain_delete(app, server);
}

namespace {

constexpr ArgSpec server_args[] = {{"server", ArgType::text}};

Result<Json> auth_sign_in(App& app, const Args& args) {
  if (const Status signed_in = sign_in(app, args.text("server")); !signed_in) return fail(signed_in.error());
  return Json(nullptr);
}

Result<Json> auth_restore(App& app, const Args& args) { return restore_session(app, args.text("server")); }

Result<Json> auth_sign_out(App& app, const Args&) {
  sign_out(app);
  return Json(nullptr);
}

}  // namespace

constexpr Command auth_sign_in_command{"auth_sign_in", Runs::task, Rejects::error_object, server_args, auth_sign_in};
constexpr Command auth_restore_command{"auth_restore", Runs::task, Rejects::error_object, server_args, auth_restore};
constexpr Command auth_sign_out_command{"auth_sign_out", Runs::task, Rejects::error_object, {}, auth_sign_out};

}  // namespace hv
