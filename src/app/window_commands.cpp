#include "app/window_commands.h"

#include <memory>

#include "lib/args.h"
#include "lib/text.h"
#include "lib/window_rules.h"

namespace hv {
namespace {

void answer_opened(Call& call, const std::optional<std::string>& error) {
  if (error) return call.answer.reject_text(*error);
  call.answer.resolve(nullptr);
}

}  // namespace

void open_case(App& app, Call call) {
  const auto matter_id = args::text(call, "matterId");
  if (!matter_id) return call.answer.reject_text(matter_id.error());
  const auto title = args::text(call, "title");
  if (!title) return call.answer.reject_text(title.error());
  const auto error = open_or_focus_window(app.shell, case_window(*matter_id, *title));
  if (!error) app.shell.hide(main_label);
  answer_opened(call, error);
}

void open_item(App& app, Call call) {
  const auto matter_id = args::text(call, "matterId");
  if (!matter_id) return call.answer.reject_text(matter_id.error());
  const auto kind = args::text(call, "kind");
  if (!kind) return call.answer.reject_text(kind.error());
  const auto id = args::text(call, "id");
  if (!id) return call.answer.reject_text(id.error());
  const auto title = args::text(call, "title");
  if (!title) return call.answer.reject_text(title.error());
  answer_opened(call, open_or_focus_window(app.shell, item_window(*matter_id, *kind, *id, *title)));
}

void show_cases(App& app, Call call) {
  focus_main_window(app.shell);
  call.answer.resolve(nullptr);
}

void open_new_case(App& app, Call call) { answer_opened(call, open_or_focus_window(app.shell, new_case_window())); }

void open_prefs(App& app, Call call) {
  const auto pane = args::optional_text(call, "pane");
  if (!pane) return call.answer.reject_text(pane.error());
  const auto matter_id = args::optional_text(call, "matterId");
  if (!matter_id) return call.answer.reject_text(matter_id.error());
  auto answer = std::make_shared<Answer>(std::move(call.answer));
  app.prefs.request(app.shell, prefs_window(*pane, *matter_id), [answer](std::optional<std::string> error) {
    if (error) return answer->reject_text(std::move(*error));
    answer->resolve(nullptr);
  });
}

void print_window(App& app, Call call) {
  const auto orientation = args::optional_text(call, "orientation");
  if (!orientation) return call.answer.reject_text(orientation.error());
  PageOrientation asked = PageOrientation::page_default;
  if (*orientation == "landscape") asked = PageOrientation::landscape;
  else if (*orientation == "portrait") asked = PageOrientation::portrait;
  else if (*orientation) return call.answer.reject_text(concat("print_window: `orientation` must be \"portrait\" or \"landscape\", not \"", **orientation, "\""));
  answer_opened(call, app.shell.print(call.window, asked));
}

void on_window_event(App& app, WindowEvent& event) {
  apply_window_rules(app.shell, event);
  if (event.kind == WindowEventKind::destroyed) app.prefs.window_destroyed(app.shell, event.label);
}

}  // namespace hv
