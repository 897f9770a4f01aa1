// The window commands (they run in the dispatcher, on the main thread, and reject with plain texts) and
// the window-event handler that the shell calls for every event of every window.
#pragma once

#include "lib/app.h"
#include "lib/call.h"

namespace hv {

void open_case(App& app, Call call);
void open_item(App& app, Call call);
void show_cases(App& app, Call call);
void open_new_case(App& app, Call call);
void open_prefs(App& app, Call call);
void print_window(App& app, Call call);

void on_window_event(App& app, WindowEvent& event);

}  // namespace hv
