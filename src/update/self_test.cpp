#include "update/self_test.h"

#include <fstream>
#include <string_view>

#include "update/update_task.h"

namespace hv {
namespace {

std::string_view prefix_of(update::UpdateStage stage) {
  switch (stage) {
    case update::UpdateStage::setup:
      return "updater: ";
    case update::UpdateStage::check:
      return "check: ";
    case update::UpdateStage::install:
      break;
  }
  return "install: ";
}

// The report line (without its line feed): "updater: ", "check: " or "install: " and the error's
// text, "no update", or "installed " and the version.
std::string report_of(const update::UpdateOutcome& outcome) {
  if (!outcome) return std::string(prefix_of(outcome.error().stage)) + outcome.error().error.message;
  if (!*outcome) return "no update";
  return "installed " + (*outcome)->version;
}

}  // namespace

void spawn_update_self_test(App& app, UpdaterSettings settings, std::string version, std::string report_path) {
  update::spawn_update(app, std::move(settings), std::move(version), update::UpdateAction::install,
                       [&app, report_path = std::move(report_path)](const update::UpdateOutcome& outcome) {
                         {
                           std::ofstream out(report_path, std::ios::binary | std::ios::trunc);
                           out << report_of(outcome) << '\n';  // a report that cannot be written is lost
                         }
                         app.shell.exit(0);
                       });
}

}  // namespace hv
