#include "app/updater_service.h"

#include "lib/text.h"
#include "update/update_task.h"

namespace hv {
namespace {

nlohmann::json release_json(const update::Release& release) {
  return {{"version", release.version},
          {"notes", release.notes ? nlohmann::json(*release.notes) : nlohmann::json()},
          {"date", release.pub_date ? nlohmann::json(*release.pub_date) : nlohmann::json()}};
}

Reply reply_of(const update::UpdateOutcome& outcome, update::UpdateAction action) {
  if (!outcome) return Reply{false, outcome.error().error.message};
  if (*outcome) return Reply{true, release_json(**outcome)};
  if (action == update::UpdateAction::install) return Reply{false, "No newer version is available."};
  return Reply{true, nullptr};
}

}  // namespace

void updater_service(App& app, const AppConfig& config, std::string_view operation, std::function<void(Reply)> done) {
  const bool check = operation == "check";
  if (!check && operation != "downloadAndInstall") return done(Reply{false, concat("updater.", operation, " is not available")});
  const auto action = check ? update::UpdateAction::check : update::UpdateAction::install;
  update::spawn_update(app, config.updater, config.identity.version, action,
                       [&app, action, done = std::move(done)](const update::UpdateOutcome& outcome) mutable {
                         app.shell.run_on_main([done = std::move(done), reply = reply_of(outcome, action)] { done(reply); });
                       });
}

}  // namespace hv
