/*
 * Describes the program's windows and decides what happens when they are opened, closed or
 * destroyed. The label is a window's identity here: it alone tells whether a window exists or
 * belongs to a case, while the ids themselves travel form-encoded in the address. Effects go
 * through the WindowShell passed in, and the only state kept between calls is the pending request
 * in PrefsRebuild.
 */
#include "lib/window_rules.h"

#include <algorithm>

#include "lib/form_urlencoded.h"
#include "lib/text.h"

namespace hv {
namespace {

bool is_ascii_alnum(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }

bool is_case_label(std::string_view label) { return label.starts_with(case_label_prefix); }

}  // namespace

std::string sanitize_label(std::string_view text) {
  std::string label;
  for (const char c : text) {
    if (is_ascii_alnum(c) || c == '-' || c == '_') label += c;
  }
  return label;
}

// The id "a/1" gives the label "case-a1" and the parameter "matter=a%2F1": the page gets the full
// id, the label only its plain characters.
WindowSpec case_window(std::string_view matter_id, std::string_view title) {
  return {concat(case_label_prefix, sanitize_label(matter_id)),
          concat("index.html?view=case&matter=", form_encode(matter_id)),
          std::string(title),
          1440,
          900,
          1040,
          640};
}

WindowSpec item_window(std::string_view matter_id, std::string_view kind, std::string_view id, std::string_view title) {
  return {concat("item-", sanitize_label(matter_id), "-", sanitize_label(kind), "-", sanitize_label(id)),
          concat("index.html?view=item&matter=", form_encode(matter_id), "&kind=", form_encode(kind),
                 "&id=", form_encode(id)),
          std::string(title),
          1180,
          820,
          720,
          480};
}

WindowSpec new_case_window() { return {"newcase", "index.html?view=newcase", "New Case", 1180, 780, 940, 620}; }

WindowSpec prefs_window(const std::optional<std::string>& pane, const std::optional<std::string>& matter_id) {
  std::string url = "index.html?view=prefs";
  if (pane) url += concat("&pane=", form_encode(*pane));
  if (matter_id) url += concat("&matter=", form_encode(*matter_id));
  return {std::string(prefs_label), std::move(url), "Settings", 860, 620, 760, 520};
}

std::optional<std::string> open_or_focus_window(WindowShell& shell, const WindowSpec& spec) {
  if (shell.has_window(spec.label)) {
    shell.unminimize(spec.label);
    shell.show(spec.label);
    shell.focus(spec.label);
    return std::nullopt;
  }
  return shell.build_window(spec);
}

void focus_main_window(WindowShell& shell) {
  if (!shell.has_window(main_label)) return;
  shell.unminimize(main_label);
  shell.show(main_label);
  shell.focus(main_label);
}

bool any_case_window_open(const WindowShell& shell) {
  const auto labels = shell.window_labels();
  return std::any_of(labels.begin(), labels.end(), is_case_label);
}

// A request made while the old window is still closing replaces the spec but keeps the earlier
// callers, so one build, of the newest spec, answers them all.
void PrefsRebuild::request(WindowShell& shell, WindowSpec spec, BuildDone done) {
  spec_ = std::move(spec);
  waiting_.push_back(std::move(done));
  if (!shell.has_window(prefs_label)) return build(shell);
  shell.request_close(prefs_label);
  // The timer acts only if nothing has happened since: a later request or a build raises the
  // generation. With requests 1 and 2 pending, the timer of 1 finds 2 and does nothing. It holds
  // `this` and the shell, so both must outlive the wait.
  shell.run_on_main_after(close_wait, [this, &shell, generation = ++generation_] {
    if (generation == generation_ && spec_) build(shell);
  });
}

void PrefsRebuild::window_destroyed(WindowShell& shell, std::string_view label) {
  if (label == prefs_label && spec_) build(shell);
}

void PrefsRebuild::build(WindowShell& shell) {
  // Needs a pending spec. It is cleared before the shell is called, so a window destroyed
  // meanwhile cannot start a second build from it.
  const WindowSpec spec = std::move(*spec_);
  spec_.reset();
  ++generation_;
  const auto error = shell.build_window(spec);
  // The list is emptied before the callbacks run, so one that makes a new request adds to a fresh
  // list, not the one being walked.
  for (auto& done : std::exchange(waiting_, {})) done(error);
}

void apply_window_rules(WindowShell& shell, WindowEvent& event) {
  // Hiding keeps the window in existence, so that focus_main_window can find it later.
  if (event.kind == WindowEventKind::close_requested && event.label == main_label && any_case_window_open(shell)) {
    event.prevent_close = true;
    shell.hide(main_label);
    return;
  }
  if (event.kind == WindowEventKind::destroyed && is_case_label(event.label)) {
    // The destroyed window is left out by name, so the result is the same whether or not the shell
    // still lists it.
    const auto labels = shell.window_labels();
    const bool others = std::any_of(labels.begin(), labels.end(), [&event](const std::string& label) {
      return label != event.label && is_case_label(label);
    });
    if (!others) focus_main_window(shell);
  }
}

}  // namespace hv
