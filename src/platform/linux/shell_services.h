// Window-shell services that pages call directly (window operations, application facts, new web
// views, and the registered platform services). The caller has checked the grant.
#pragma once

#include <string_view>

#include "lib/call.h"
#include "lib/json.h"
#include "platform/linux/gtk_shell.h"

namespace hv::linux_shell {

// Reads the operation's declared arguments, runs it for the calling window and answers through
// `answer`, once; anything unexpected inside rejects with the "internal" error.
void call_service(NativeWindow& window, std::string_view area, std::string_view operation, Json args, Answer answer);

}  // namespace hv::linux_shell
