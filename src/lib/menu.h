// The application menu: its table, what the native side does with a chosen id, and the setup hook
// that builds the menu once the window "main" exists.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "lib/app.h"
#include "lib/config.h"
#include "lib/menu_model.h"

namespace hv {

// The menu bar of this platform, in order: the application menu, "File", "Edit", "View", "Case",
// "Window", "Help".
const MenuBar& application_menu();

// "file.cases", "file.new_case" and "app.preferences" act natively first; every id then goes to every
// window as the event "menu".
void on_menu_event(App& app, std::string_view id);

// Starts the update self-test when HV_UPDATE_SELFTEST is set, then builds and installs the menu.
std::expected<void, std::string> setup_app(App& app, const AppConfig& config);

}  // namespace hv
