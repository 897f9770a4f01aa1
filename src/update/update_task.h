// The updater as a task on the runtime: the one way the program runs it, for the pages' updater service
// and for the update self-test alike.
#pragma once

#include <functional>
#include <string>

#include "lib/app.h"
#include "update/updater.h"
#include "update/updater_settings.h"

namespace hv::update {

// Starts `check_and_install` for the running program (the executable behind /proc/self/exe) through
// the program's HTTP client and returns at once; `done` receives the outcome on the task's thread.
void spawn_update(App& app, UpdaterSettings settings, std::string current_version, UpdateAction action,
                  std::move_only_function<void(UpdateOutcome)> done);

}  // namespace hv::update
