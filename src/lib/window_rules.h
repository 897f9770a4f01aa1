// The program's windows: their labels, addresses, titles and sizes, and the rules that keep the launch
// window alive (hidden) while case windows are open. Everything here runs on the main thread.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "lib/platform.h"

namespace hv {

inline constexpr std::string_view main_label = "main";
inline constexpr std::string_view case_label_prefix = "case-";
inline constexpr std::string_view prefs_label = "prefs";

// The characters of `text` that are ASCII letters, digits, "-" or "_", in their order.
std::string sanitize_label(std::string_view text);

WindowSpec case_window(std::string_view matter_id, std::string_view title);
WindowSpec item_window(std::string_view matter_id, std::string_view kind, std::string_view id, std::string_view title);
WindowSpec new_case_window();
WindowSpec prefs_window(const std::optional<std::string>& pane, const std::optional<std::string>& matter_id);

// Brings an existing window with the spec's label forward (its address and title stay), or builds it.
std::optional<std::string> open_or_focus_window(WindowShell& shell, const WindowSpec& spec);
// Unminimizes, shows and focuses "main" when it exists.
void focus_main_window(WindowShell& shell);
bool any_case_window_open(const WindowShell& shell);

using BuildDone = std::function<void(std::optional<std::string> error)>;

// The preferences window is replaced, never focused in place: the old one is asked to close and the new
// one is built once the old one is gone, so its label is free.
class PrefsRebuild {
 public:
  // How long the old window may take to close (its page may hold the close while it saves) before the
  // build is tried anyway, which then fails because the label is still taken.
  static constexpr std::chrono::milliseconds close_wait{10'000};

  void request(WindowShell& shell, WindowSpec spec, BuildDone done);
  // Called for every destroyed window.
  void window_destroyed(WindowShell& shell, std::string_view label);

 private:
  void build(WindowShell& shell);

  std::optional<WindowSpec> spec_;
  std::vector<BuildDone> waiting_;  // every caller since the old window was asked to close
  unsigned generation_ = 0;
};

// What the launch window does while case windows are open: a close only hides it, and it comes back
// when the last case window is destroyed.
void apply_window_rules(WindowShell& shell, WindowEvent& event);

}  // namespace hv
