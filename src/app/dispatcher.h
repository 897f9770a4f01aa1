// The bridge's handler for every command call.
#pragma once

#include "lib/app.h"
#include "lib/call.h"

namespace hv {

// Selects the command by name. Dispatcher commands run and answer before this returns; task commands
// are handed, arguments unread, to a new task that answers when it ends. Returns false, leaving the call
// unanswered, when the name is not a command; the bridge then rejects it with "Command NAME not found".
bool command_dispatcher(App& app, Call call);

}  // namespace hv
