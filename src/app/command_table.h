// The 28 commands that pages may call, by exact name, and where each one runs.
#pragma once

#include <span>
#include <string_view>

#include "lib/app.h"
#include "lib/call.h"

namespace hv {

enum class Runs {
  dispatcher,  // inside the call, on the main thread: window commands, quick case-folder commands, saves
  task,        // a task on the runtime; file work inside it goes to the blocking pool
};

// Reads the call's arguments, does the work and answers through `call.answer`.
using Handler = void (*)(App& app, Call call);

struct Command {
  std::string_view name;
  Runs runs;
  Handler handler;
};

std::span<const Command> command_table();
// Exact, case-sensitive match of the whole name; nullptr when the name is not a command.
const Command* find_command(std::string_view name);

}  // namespace hv
