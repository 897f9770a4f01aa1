/*
 * Runs one update away from the caller: the task finds the running program's own file and hands
 * the updater's outcome to the callback.
 */
#include "update/update_task.h"

#include <filesystem>
#include <system_error>

namespace hv::update {

void spawn_update(App& app, UpdaterSettings settings, std::string current_version, UpdateAction action,
                  std::move_only_function<void(UpdateOutcome)> done) {
  // The HTTP client is captured by reference and must outlive the task; the rest is moved in,
  // since the parameters end with this call.
  app.runtime.spawn([&http = app.http, settings = std::move(settings), current_version = std::move(current_version),
                     action, done = std::move(done)]() mutable {
    // The installed program, which an update replaces in its folder.
    std::error_code unknown;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
    done(check_and_install(http, settings, current_version, executable, action));
  });
}

}  // namespace hv::update
