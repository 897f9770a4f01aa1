// The bridge's handler for every command call.
#pragma once

#include "lib/app.h"
#include "lib/call.h"
#include "lib/command.h"

namespace hv {

// Selects the command by name and runs it (`run_command`). Returns false, leaving the call untouched,
// when the name is not a command; the bridge then rejects it with "Command NAME not found".
bool command_dispatcher(App& app, Call& call);

// Runs one command for the call: in the call itself (Runs::dispatcher), answering before it returns,
// or in a new task that reads the arguments, does the work and answers when it ends. Whatever happens
// inside, the call gets exactly one answer.
void run_command(App& app, const Command& command, Call call) noexcept;

}  // namespace hv
