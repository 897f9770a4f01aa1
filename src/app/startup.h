// The program's whole life, from start-up to exit.
#pragma once

#include <expected>
#include <functional>
#include <string>

#include "app/config.h"
#include "app/shell_builder.h"
#include "lib/app.h"
#include "lib/platform.h"

namespace hv {

// Registers the platform services, puts the session state under management, installs the hooks,
// builds the configuration on its own thread, builds the shell and runs its event loop. Never returns:
// the process ends when the loop ends. `desktop` holds the platform's file manager, keychain and opener.
// `adjust` may change the built configuration before the shell is built; only test programs pass one.
[[noreturn]] void run(ShellBuilder& builder, DesktopServices desktop,
                      const std::function<void(AppConfig&)>& adjust = {});

// The setup hook, run once the window "main" exists: starts the update self-test when
// HV_UPDATE_SELFTEST is set, then builds and installs the application menu.
std::expected<void, std::string> setup_app(App& app, const AppConfig& config);

// The event loop's callback: at exit it lets a refresh or sign-out under way finish with the keychain
// (for a few seconds at most), then deletes the per-process temporary folder; nothing else.
void on_run_event(AuthState& auth, RunEvent event);

}  // namespace hv
