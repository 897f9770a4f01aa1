// The window commands (they run in the dispatcher, on the main thread, and reject with plain texts) and
// the window-event handler that the shell calls for every event of every window.
#pragma once

#include "lib/app.h"
#include "lib/command.h"

namespace hv {

extern const Command open_case_command;
extern const Command open_item_command;
extern const Command show_cases_command;
extern const Command open_new_case_command;
extern const Command open_prefs_command;
extern const Command print_window_command;

void on_window_event(App& app, WindowEvent& event);

}  // namespace hv
