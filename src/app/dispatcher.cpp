#include "app/dispatcher.h"

#include "app/command_table.h"

namespace hv {

bool command_dispatcher(App& app, Call call) {
  const Command* command = find_command(call.command);
  if (!command) return false;
  if (command->runs == Runs::dispatcher) {
    command->handler(app, std::move(call));
  } else {
    app.runtime.spawn([&app, handler = command->handler, call = std::move(call)]() mutable noexcept {
      handler(app, std::move(call));
    });
  }
  return true;
}

}  // namespace hv
