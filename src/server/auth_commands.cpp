#include "server/auth_commands.h"

#include "lib/args.h"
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
  if (!*stored) return false;

  auto locked = app.auth.lock();
  // A token of another service must never be sent to this one, even if the refresh below fails.
  if (locked->server != *origin) locked->token.reset();
  locked->server = *origin;
  auto refreshed = refresh_session(app, *locked, *origin);
  if (refreshed) return true;
  if (refreshed.error().code == "signed_out") return false;
  return fail(refreshed.error());
}

void sign_out(App& app) {
  auto locked = app.auth.lock();
  const std::string server = std::exchange(locked->server, {});
  locked->token.reset();
  clear_app_temp_dir();
  if (server.empty()) return;
  if (auto stored = keychain_get(app, server); stored && *stored) {
    // The service's answer, or its absence, changes nothing here.
    (void)app.http.send(json_post(server, "/api/v1/auth/revoke", {{"refreshToken", **stored}}));
  }
  keychain_delete(app, server);
}

void auth_sign_in(App& app, Call call) {
  const auto server = args::text(call, "server");
  if (!server) return call.answer.reject_text(server.error());
  const Status signed_in = sign_in(app, *server);
  if (!signed_in) return call.answer.reject_error(signed_in.error());
  call.answer.resolve(nullptr);
}

void auth_restore(App& app, Call call) {
  const auto server = args::text(call, "server");
  if (!server) return call.answer.reject_text(server.error());
  auto restored = restore_session(app, *server);
  if (!restored) return call.answer.reject_error(restored.error());
  call.answer.resolve(*restored);
}

void auth_sign_out(App& app, Call call) {
  sign_out(app);
  call.answer.resolve(nullptr);
}

}  // namespace hv
