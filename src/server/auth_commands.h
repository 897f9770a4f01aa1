// `auth_sign_in`, `auth_restore` and `auth_sign_out`: the commands that begin and end the session.
#pragma once

#include <string_view>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/command.h"

namespace hv {

// Brings back the session of an earlier run from the refresh token stored for `server`: true when
// restored, false when there is none to restore (or the service refused it).
Result<bool> restore_session(App& app, std::string_view server);

// Ends the session: in memory, in the temporary folder, at the service (revoke) and in the keychain.
// Every failure inside is ignored.
void sign_out(App& app);

extern const Command auth_sign_in_command;
extern const Command auth_restore_command;
extern const Command auth_sign_out_command;

}  // namespace hv
