// The application menu as data: menus of items with fixed ids, titles and accelerators, which the
// platform layer turns into its own menu bar.
#pragma once

#include <string_view>
#include <vector>

namespace hv {

// The platform's standard items: they carry no id, emit nothing and act by themselves.
enum class SystemItem { about, quit, cut, copy, paste, select_all, minimize, zoom };

struct MenuEntry {
  enum class Kind { item, separator, system };
  Kind kind = Kind::item;
  std::string_view id;           // items only
  std::string_view title;        // items; system items have the platform's own title
  std::string_view accelerator;  // the shell's notation, "CmdOrCtrl+Shift+O"; empty for none
  SystemItem system = SystemItem::about;
};

struct Submenu {
  std::string_view title;
  std::vector<MenuEntry> entries;
};

using MenuBar = std::vector<Submenu>;

}  // namespace hv
