// How start-up builds the window shell without knowing its toolkit: the platform layer implements
// these, and `run` drives them in order.
#pragma once

#include <expected>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/config.h"
#include "lib/call.h"
#include "lib/platform.h"

namespace hv {

// The platform services that pages call directly, registered before the shell is built.
enum class PlatformService { dialogs, notifications, updater, process };

struct ShellHooks {
  // Runs once the window "main" exists; an error text ends the program.
  std::function<std::expected<void, std::string>()> setup;
  std::function<void(WindowEvent&)> window_event;
  // The command dispatcher: takes the call (moves from it) and answers it when the name is a command;
  // false, leaving the call untouched, when it is not.
  std::function<bool(Call&)> command;
  std::function<void(RunEvent)> run_event;
  // The pages' updater service (updater.check, updater.downloadAndInstall): answers through `done`,
  // once, on the main thread.
  std::function<void(std::string_view operation, Answer answer)> updater;
};

class Shell : public WindowShell {
 public:
  // Creates the configured main window, runs the setup hook, then the event loop until it ends.
  // Returns the exit code.
  virtual int run_loop() = 0;
};

class ShellBuilder {
 public:
  virtual ~ShellBuilder() = default;
  virtual void register_service(PlatformService service) = 0;
  virtual void install(ShellHooks hooks) = 0;
  virtual std::expected<std::unique_ptr<Shell>, std::string> build(const AppConfig& config) = 0;
};

}  // namespace hv
