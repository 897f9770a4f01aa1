// The update self-test: with HV_UPDATE_SELFTEST set, the program looks for an update with its own
// settings, installs one it finds, writes a one-line report to the given file and ends with code 0:
// "updater: ", "check: " or "install: " and the error's text, "no update", or "installed " and the version.
#pragma once

#include <string>

#include "lib/app.h"
#include "update/updater_settings.h"

namespace hv {

// Starts the self-test as a task on the runtime and returns at once; the task writes the report and
// ends the program.
void spawn_update_self_test(App& app, UpdaterSettings settings, std::string version, std::string report_path);

}  // namespace hv
