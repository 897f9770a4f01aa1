// How a command is declared: its name, where it runs, how it rejects, its arguments and its handler,
// all in one record beside the handler. The dispatcher reads the arguments, runs the handler inside the
// call's boundary and settles the answer; a handler only does its work.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <variant>

#include "lib/api_error.h"
#include "lib/app.h"
#include "lib/args.h"
#include "lib/json.h"

namespace hv {

enum class Runs {
  dispatcher,  // inside the call, on the main thread: window commands, quick case-folder commands, saves
  task,        // a task on the runtime; file work inside it goes to the blocking pool
};

enum class Rejects {
  error_object,  // the page receives the ApiError object
  text,          // window commands: the page receives the error's message as a plain text
};

// Answers the call with the command's outcome, in the command's rejection form. Called once; a
// `Settle` dropped uncalled rejects the call with the "internal" error.
using Settle = std::move_only_function<void(Result<Json>)>;

// Does the work and gives the outcome.
using Handler = Result<Json> (*)(App& app, const Args& args);
// For a command whose outcome comes later, from the main loop: answers through `settle`.
using LaterHandler = void (*)(App& app, const Args& args, Settle settle);

struct Command {
  std::string_view name;
  Runs runs;
  Rejects rejects;
  std::span<const ArgSpec> args;
  std::variant<Handler, LaterHandler> handler;
};

}  // namespace hv
