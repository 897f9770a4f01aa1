// The application menu: its table, what the native side does with a chosen id, and the setup hook
// that builds the menu once the window "main" exists.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "app/config.h"
#include "lib/app.h"
#include "lib/menu_model.h"

namespace hv {

// The menu bar of this platform, in order: the application menu, "File", "Edit", "View", "Case",
// "Window", "Help".
const MenuBar& application_menu();

// "file.cases", "file.new_case" and "app.preferences" act natively first; every id then goes to every
// window as the event "menu".
void on_menu_event(App& app, std::string_view id);

}  // namespace hv
