/*
 * Opens, focuses and prints windows at a page's request, and handles the shell's window events.
 * Most handlers build a window from their arguments, pass it to the shell and turn an optional
 * error text into null or a rejection. The preferences command instead answers through a callback
 * held by app.prefs, which is also told of destroyed windows.
 */
#include "app/window_commands.h"

#include "lib/text.h"
#include "lib/window_rules.h"

namespace hv {
namespace {

// A window command's outcome: null, or the shell's error text (the dispatcher answers it as a plain text).
Result<Json> opened(std::optional<std::string> error) {
  // The 0 and "window" never reach the page: for commands that reject with text, the dispatcher
  // sends only the message.
  if (error) return fail(api_error_owned(0, "window", std::move(*error)));
  return Json(nullptr);
}

constexpr ArgSpec open_case_args[] = {{"matterId", ArgType::text}, {"title", ArgType::text}};
Result<Json> open_case(App& app, const Args& args) {
  const auto error = open_or_focus_window(app.shell, case_window(args.text("matterId"), args.text("title")));
  // Hiding comes after a successful open, so a failure leaves the main window as it was.
  if (!error) app.shell.hide(main_label);
  return opened(error);
}

constexpr ArgSpec open_item_args[] = {
    {"matterId", ArgType::text}, {"kind", ArgType::text}, {"id", ArgType::text}, {"title", ArgType::text}};
Result<Json> open_item(App& app, const Args& args) {
  return opened(open_or_focus_window(
      app.shell, item_window(args.text("matterId"), args.text("kind"), args.text("id"), args.text("title"))));
}

Result<Json> show_cases(App& app, const Args&) {
  focus_main_window(app.shell);
  return Json(nullptr);
}

Result<Json> open_new_case(App& app, const Args&) { return opened(open_or_focus_window(app.shell, new_case_window())); }

constexpr ArgSpec open_prefs_args[] = {{"pane", ArgType::text_or_null}, {"matterId", ArgType::text_or_null}};
void open_prefs(App& app, const Args& args, Settle settle) {
  auto window = prefs_window(args.text_or_null("pane"), args.text_or_null("matterId"));
  // Sharing the callback keeps this closure copyable even when what it settles can only be moved.
  // The closure must not refer to args, which end with the dispatcher's call while the answer may
  // come later.
  app.prefs.request(app.shell, std::move(window),
                    [settle = std::make_shared<Settle>(std::move(settle))](std::optional<std::string> error) {
                      (*settle)(opened(std::move(error)));
                    });
}

// Wide pages (reports with many columns) ask for landscape; nothing leaves the page setup's default.
constexpr ArgSpec print_window_args[] = {{"orientation", ArgType::text_or_null}};
Result<Json> print_window(App& app, const Args& args) {
  const auto& orientation = args.text_or_null("orientation");
  PageOrientation asked = PageOrientation::page_default;
  // An absent orientation equals neither word and is also false in the last test, so it keeps
  // page_default. Matching is exact: "Landscape" is refused.
  if (orientation == "landscape") {
    asked = PageOrientation::landscape;
  } else if (orientation == "portrait") {
    asked = PageOrientation::portrait;
  } else if (orientation) {
    return fail(api_error_owned(
        0, "window",
        concat("print_window: `orientation` must be \"portrait\" or \"landscape\", not \"", *orientation, "\"")));
  }
  // The window printed is the calling one; the page cannot name another.
  return opened(app.shell.print(args.window(), asked));
}

}  // namespace

constexpr Command open_case_command{"open_case", Runs::dispatcher, Rejects::text, open_case_args, open_case};
constexpr Command open_item_command{"open_item", Runs::dispatcher, Rejects::text, open_item_args, open_item};
constexpr Command show_cases_command{"show_cases", Runs::dispatcher, Rejects::text, {}, show_cases};
constexpr Command open_new_case_command{"open_new_case", Runs::dispatcher, Rejects::text, {}, open_new_case};
constexpr Command open_prefs_command{"open_prefs", Runs::dispatcher, Rejects::text, open_prefs_args, open_prefs};
constexpr Command print_window_command{"print_window", Runs::dispatcher, Rejects::text, print_window_args,
                                       print_window};

void on_window_event(App& app, WindowEvent& event) {
  apply_window_rules(app.shell, event);
  // Each destroyed window's label is passed on, whatever its kind, after the rules have been
  // applied.
  if (event.kind == WindowEventKind::destroyed) app.prefs.window_destroyed(app.shell, event.label);
}

}  // namespace hv
