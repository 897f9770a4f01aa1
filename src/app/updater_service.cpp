/*
 * Turns a page's updater request into an update task and the task's outcome into one answer. The
 * outcome passes from the task's callback to the main loop, which settles the answer there.
 */
#include "app/updater_service.h"

#include "lib/text.h"
#include "update/update_task.h"

namespace hv {
namespace {

Json release_json(const update::Release& release) {
  return {{"version", release.version},
          {"notes", release.notes ? Json(*release.notes) : Json()},
          {"date", release.pub_date ? Json(*release.pub_date) : Json()}};
}

void answer_with(Answer& answer, const update::UpdateOutcome& outcome, update::UpdateAction action) {
  if (!outcome) return answer.reject_text(outcome.error().error.message);
  if (*outcome) return answer.resolve(release_json(**outcome));
  // No release and no error means null for a check, but an install has then done nothing and must
  // not look like a success.
  if (action == update::UpdateAction::install) return answer.reject_text("No newer version is available.");
  answer.resolve(nullptr);
}

}  // namespace

void updater_service(App& app, const AppConfig& config, std::string_view operation, Answer answer) {
  const bool check = operation == "check";
  // Names match exactly, and any other is refused before a task starts.
  if (!check && operation != "downloadAndInstall")
    return answer.reject_text(concat("updater.", operation, " is not available"));
  const auto action = check ? update::UpdateAction::check : update::UpdateAction::install;
  // The answer travels through copyable callbacks, so it is shared until the main loop settles it.
  auto pending = std::make_shared<Answer>(std::move(answer));
  update::spawn_update(app, config.updater, config.identity.version, action,
                       [&app, action, pending](const update::UpdateOutcome& outcome) {
                         // The closure copies the outcome, since the reference may be gone by the
                         // time the main loop runs it.
                         app.shell.run_on_main([pending, outcome, action] { answer_with(*pending, outcome, action); });
                       });
}

}  // namespace hv
