#include "app/dispatcher.h"

#include "app/command_table.h"

namespace hv {
namespace {

template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};

void settle(Rejects rejects, Answer& answer, Result<Json> result) {
  if (result || rejects == Rejects::error_object) return answer.settle(std::move(result));
  answer.reject_text(std::move(result.error().message));
}

// Reads the arguments, runs the handler and answers: the one place where a command's outcome becomes
// its reply.
void execute(App& app, const Command& command, Call call) noexcept {
  guarded(call.answer, [&] {
    auto args = Args::read(command.name, command.args, std::move(call.args), std::move(call.window));
    if (!args) return call.answer.reject_text(std::move(args.error()));
    std::visit(Overloaded{
                   [&](Handler handler) { settle(command.rejects, call.answer, handler(app, *args)); },
                   [&](LaterHandler handler) {
                     handler(app, *args,
                             [rejects = command.rejects, answer = std::move(call.answer)](Result<Json> result) mutable {
                               settle(rejects, answer, std::move(result));
                             });
                   },
               },
               command.handler);
  });
}

}  // namespace

void run_command(App& app, const Command& command, Call call) noexcept {
  if (command.runs == Runs::dispatcher) return execute(app, command, std::move(call));
  // A task that cannot be started takes the call with it, and its dropped answer rejects the call.
  guarded(call.answer, [&] {
    app.runtime.spawn(
        [&app, &command, call = std::move(call)]() mutable noexcept { execute(app, command, std::move(call)); });
  });
}

bool command_dispatcher(App& app, Call& call) {
  const Command* command = find_command(call.command);
  if (!command) return false;
  run_command(app, *command, std::move(call));
  return true;
}

}  // namespace hv
